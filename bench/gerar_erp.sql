-- Scale data of an ERP in use for some years, on top of the demo data: a catalogue
-- of materials over realistic families and groups with users' rights, stock records
-- and block history, stock movements over several years and five companies, then
-- (gerar_volume.sql) batches and requests, and the purchase orders that took the
-- requests up.
--
-- Run it against a database cloned from quira_template (bench/prepara_volume.sh --erp),
-- as the owner of the ERP schemas. Sizes (psql -v name=value):
--   materiais   100000     materials (codes from 100001)
--   movimentos  10000000   stock movements
--   anos        5          years of history, up to yesterday
--   lotes       100000     batches (1 to 16 requests each)
--   avulsas     200000     requests made outside batches
-- The random choices are seeded, so two runs on the same day give the same data.
-- A few materials are busy (many movements and requests: the lowest codes, the
-- demo's among them) and most are quiet, as in a real catalogue.

\set ON_ERROR_STOP on
\if :{?materiais}
\else
  \set materiais 100000
\endif
\if :{?movimentos}
\else
  \set movimentos 10000000
\endif
\if :{?anos}
\else
  \set anos 5
\endif
\if :{?lotes}
\else
  \set lotes 100000
\endif
\if :{?avulsas}
\else
  \set avulsas 200000
\endif

set client_min_messages = warning;
set work_mem = '1GB';
set maintenance_work_mem = '1GB';
\timing on

begin;
select setseed(0.2718);

------------------------------------------------------------------------------
-- Families (40) with 12 groups each; one group in fifty is inactive.
------------------------------------------------------------------------------
create temporary table erp_familia on commit drop as
select 10 + n as codigo_familia, nome
  from unnest(array['ELÉTRICA INDUSTRIAL', 'HIDRÁULICA', 'PNEUMÁTICA', 'AUTOMAÇÃO', 'INSTRUMENTAÇÃO',
                    'FERRAMENTAS MANUAIS', 'FERRAMENTAS ELÉTRICAS', 'ABRASIVOS', 'SOLDAGEM', 'CALDEIRARIA',
                    'TUBULAÇÕES E CONEXÕES', 'VÁLVULAS', 'BOMBAS E COMPRESSORES', 'MOTORES E REDUTORES',
                    'ROLAMENTOS', 'TRANSMISSÃO MECÂNICA', 'VEDAÇÕES', 'FIXADORES', 'LUBRIFICAÇÃO',
                    'FILTRAÇÃO', 'EPI', 'COMBATE A INCÊNDIO', 'EMBALAGENS', 'QUÍMICOS', 'LABORATÓRIO',
                    'ESCRITÓRIO', 'LIMPEZA', 'COPA E COZINHA', 'INFORMÁTICA', 'TELECOMUNICAÇÕES',
                    'CONSTRUÇÃO CIVIL', 'PINTURA', 'ILUMINAÇÃO', 'REFRIGERAÇÃO', 'VEÍCULOS E FROTA',
                    'PNEUS', 'MATÉRIA-PRIMA', 'SERVIÇOS DE MANUTENÇÃO', 'SERVIÇOS GERAIS', 'UNIFORMES'])
       with ordinality as f (nome, n);

insert into quira_mat.familia (codigo_familia, nome)
select codigo_familia, nome from erp_familia;

insert into quira_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, codigo_empenho, conta_contabil)
select f.codigo_familia, g.n, g.nome || ' - ' || f.nome,
       case when random() < 0.02 then 0 else 1 end,
       (array[310101, 310102, 310201, 310202, 310203, 310204])[1 + (f.codigo_familia + g.n) % 6],
       (array[110401, 110402, 110403])[1 + (f.codigo_familia + g.n) % 3]
  from erp_familia f
 cross join unnest(array['PEÇAS', 'ACESSÓRIOS', 'CONSUMÍVEIS', 'COMPONENTES', 'KITS', 'REPOSIÇÃO',
                         'USO GERAL', 'ESPECIAIS', 'IMPORTADOS', 'NACIONAIS', 'SOBRESSALENTES', 'DIVERSOS'])
       with ordinality as g (nome, n);

create temporary table erp_grupo on commit drop as
select row_number() over (order by codigo_familia, codigo_grupo) as n, codigo_familia, codigo_grupo
  from quira_mat.grupo where codigo_familia > 10;

------------------------------------------------------------------------------
-- More warehouses: each of the five companies that keeps stock has three or four.
------------------------------------------------------------------------------
insert into quira_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa)
values (101, 'ALMOXARIFADO DE PRODUÇÃO', 1),
       (102, 'ALMOXARIFADO JOINVILLE II', 2), (103, 'ALMOXARIFADO JOINVILLE III', 2),
       (104, 'ALMOXARIFADO BETIM', 3), (105, 'ALMOXARIFADO SETE LAGOAS', 3),
       (106, 'ALMOXARIFADO CAMPINAS II', 4), (107, 'ALMOXARIFADO SUMARÉ', 4),
       (108, 'ALMOXARIFADO CONTAGEM II', 6), (109, 'ALMOXARIFADO IBIRITÉ', 6);

create temporary table erp_almox on commit drop as
select row_number() over (order by codigo_almoxarifado) as n, codigo_almoxarifado, codigo_empresa
  from quira_mat.almoxarifado
 where codigo_almoxarifado <> 21;

------------------------------------------------------------------------------
-- Materials: names from a vocabulary, any group, mostly stock materials of
-- consumption; some direct application, services, not released, blocked.
------------------------------------------------------------------------------
create temporary table erp_material as
select 100000 + i as codigo_material,
       (array['PARAFUSO', 'PORCA', 'ARRUELA', 'ROLAMENTO', 'CORREIA', 'MANGUEIRA', 'VÁLVULA', 'CONEXÃO',
              'TUBO', 'CABO', 'FIO', 'DISJUNTOR', 'CONTATOR', 'RELÉ', 'SENSOR', 'MOTOR', 'BOMBA', 'FILTRO',
              'ÓLEO', 'GRAXA', 'LUVA', 'BOTINA', 'ÓCULOS', 'CAPACETE', 'PAPEL', 'CANETA', 'PASTA', 'TONER',
              'CARTUCHO', 'DETERGENTE', 'ESTOPA', 'LIXA', 'DISCO', 'BROCA', 'FRESA', 'MACHO', 'ELETRODO',
              'ARAME', 'CHAPA', 'BARRA', 'CANTONEIRA', 'PERFIL', 'TINTA', 'SOLVENTE', 'VEDANTE', 'ANEL',
              'RETENTOR', 'MOLA', 'PINO', 'BUCHA'])[1 + floor(random() * 50)::int]
       || ' ' ||
       (array['SEXTAVADO', 'ALLEN', 'INOX', 'GALVANIZADO', 'ZINCADO', 'FLEXÍVEL', 'RÍGIDO', 'BLINDADO',
              'TRIFÁSICO', 'MONOFÁSICO', 'DE PRESSÃO', 'DE ESFERAS', 'DE ROLOS', 'NITRÍLICO', 'DE RASPA',
              'SINTÉTICO', 'MINERAL', 'INDUSTRIAL', 'AUTOMOTIVO', 'ESPECIAL', 'REFORÇADO', 'TEMPERADO',
              'CROMADO', 'LATÃO', 'BRONZE', 'POLIETILENO', 'PVC', 'SILICONE', 'VITON', 'CERÂMICO'])[1 + floor(random() * 30)::int]
       || ' ' || (3 + floor(random() * 45)::int) || ' X ' || (5 * (1 + floor(random() * 60)::int)) || 'MM'
       || ' REF ' || upper(substr(md5(i::text), 1, 6)) as nome,
       1 + floor(random() * (select count(*) from erp_grupo))::int as g,
       (array['UN', 'PC', 'CX', 'KG', 'L', 'M', 'PAR', 'GL'])[1 + floor(random() * 8)::int] as unidade,
       1 + floor(random() * (select count(*) from erp_almox))::int as a,
       random() as r_tipo, random() as r_ident, random() as r_situacao,
       round((1 + random() * random() * 800)::numeric, 2) as custo_base
  from generate_series(1, :materiais) i;

insert into quira_mat.material
       (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida, codigo_almoxarifado,
        codigo_identificacao, aplicacao_direta, tipo_material, data_visto, situacao, lead_time,
        estoque_minimo, estoque_maximo, xyz)
select m.codigo_material, m.nome, g.codigo_familia, g.codigo_grupo, m.unidade,
       case when m.r_situacao < 0.01 then null else a.codigo_almoxarifado end,
       case when m.r_ident < 0.80 then 1 when m.r_ident < 0.95 then 2 when m.r_ident < 0.97 then 3 else 4 end,
       case when m.r_tipo < 0.08 then 1 else 0 end,
       case when m.r_tipo < 0.04 then 'S' when m.r_tipo > 0.99 then 'P' else 'M' end,
       case when m.r_situacao > 0.98 then null else current_date - 2000 end,
       case when m.r_situacao between 0.5 and 0.505 then 'B' else 'A' end,
       floor(m.r_ident * 60),
       10 * floor(m.r_tipo * 10), 100 + 10 * floor(m.r_tipo * 50),
       (array['X', 'Y', 'Z'])[1 + floor(m.r_situacao * 3)::int]
  from erp_material m
  join erp_grupo g on g.n = m.g
  join erp_almox a on a.n = m.a;

insert into quira_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
select codigo_material, unidade, 1, 1 from erp_material where r_ident < 0.99;

-- Stock records: the default warehouse, often a second one, sometimes a third.
create temporary table erp_estoque on commit drop as
select distinct m.codigo_material, a.codigo_almoxarifado, a.codigo_empresa
  from erp_material m
 cross join lateral (select 1 + (m.a - 1 + k * (1 + floor(random() * 5)::int)) % (select count(*) from erp_almox) as a
                       from generate_series(0, 2) k
                      where random() < (array[1.0, 0.5, 0.2])[k + 1]) x
  join erp_almox a on a.n = x.a;

insert into quira_mat.estoque (codigo_material, codigo_almoxarifado, estoque_minimo, estoque_maximo, ativo)
select codigo_material, codigo_almoxarifado, 5 * floor(random() * 10), 50 + 10 * floor(random() * 30),
       case when random() < 0.05 then 0 else 1 end
  from erp_estoque;

-- Block history of one material in thirty: alternate blocks and releases; a few
-- have two entries at the same moment (the later key decides).
insert into quira_mat.historico_bloqueio_material (codigo_material, tipo, data, usuario, motivo)
select h.codigo_material, case when k % 2 = 1 then 'B' else 'D' end,
       h.inicio + (k - case when h.empate and k = h.entradas then 1 else 0 end) * interval '37 days',
       'ana', case when k % 2 = 1 then 'Bloqueio pela qualidade' else 'Liberado' end
  from (select codigo_material, 1 + floor(random() * 3)::int as entradas, random() < 0.1 as empate,
               localtimestamp(0) - interval '1 year' * random() * :anos - interval '120 days' as inicio
          from erp_material
         where random() < 1.0 / 30) h
 cross join generate_series(1, h.entradas) k
 order by h.inicio + k * interval '37 days', h.codigo_material;

-- Rights: each demo login gets a share of the new groups (ana the most), and 300
-- other purchasing users twenty groups each. The choice is a hash of group and user
-- (a random() that depends on neither would be drawn once per user).
insert into quira_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, solicita_compra)
select g.codigo_familia, g.codigo_grupo, u.usuario,
       case when abs(hashtext(g.n || '/' || u.usuario)) % 100 < 5 then 0 else 1 end
  from erp_grupo g
 cross join (values ('ana', 60), ('bruno', 30), ('carla', 10), ('diego', 5), ('eduardo', 20)) u (usuario, parte)
 cross join lateral (select abs(hashtext(u.usuario || '/' || g.n)) % 100 as h) h
 where h.h < u.parte;

insert into quira_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, solicita_compra)
select distinct g.codigo_familia, g.codigo_grupo, 'comprador' || lpad(i::text, 3, '0'), 1
  from generate_series(1, 300) i
 cross join generate_series(1, 20) k
  join erp_grupo g on g.n = 1 + abs(hashtext(i || '/' || k)) % (select count(*) from erp_grupo);

------------------------------------------------------------------------------
-- Stock movements over the years, in date order. The stock records are ranked
-- busy first (demo materials, then the lowest codes); a record's share falls with
-- its rank. Issues of 1 to 20, entries of 20 to 120 at around the material's
-- cost (one entry in thirty without cost).
------------------------------------------------------------------------------
create temporary table erp_serie on commit drop as
select row_number() over (order by e.codigo_material, e.codigo_almoxarifado) as n,
       e.codigo_material, e.codigo_almoxarifado, a.codigo_empresa,
       coalesce(m.custo_base, 25) as custo_base
  from quira_mat.estoque e
  join quira_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
  left join erp_material m on m.codigo_material = e.codigo_material;

create temporary table erp_movimento on commit drop as
select nextval('quira_mat.sq_movimento_estoque') as id_movimento_estoque, x.*
  from (select s.codigo_empresa, s.codigo_almoxarifado, s.codigo_material, r.data,
               case when r.r_tipo < 0.15 then 'E' else 'S' end::char(1) as tipo_movimento,
               case when r.r_tipo < 0.15 then 20 + floor(r.r_qtd * 100) else 1 + floor(r.r_qtd * 20) end::numeric(15, 4) as quantidade,
               case when r.r_tipo < 0.15 and r.r_qtd > 0.033
                    then round(s.custo_base * (0.8 + 0.4 * r.r_tipo / 0.15)::numeric, 4) end::numeric(15, 4) as custo_unitario
          from (select date_trunc('day', localtimestamp(0)) - interval '1 second'
                       - interval '1 second' * floor(random() * 86400 * 365.25 * :anos) as data,
                       1 + floor(power(random(), 2) * (select count(*) from erp_serie))::int as s,
                       random() as r_tipo, random() as r_qtd
                  from generate_series(1, :movimentos)) r
          join erp_serie s on s.n = r.s
         order by r.data) x;

-- Loaded without the indexes and the running-figure triggers, which would cost far
-- more row by row; the running figures are computed here in one pass, with the
-- same aggregate the triggers use, and the indexes are built again afterwards.
create temporary table erp_indice on commit drop as
select c.relname, pg_get_indexdef(i.indexrelid) as definicao
  from pg_index i
  join pg_class c on c.oid = i.indexrelid
 where i.indrelid = 'quira_mat.movimento_estoque'::regclass and not i.indisprimary;

select format('drop index quira_mat.%I', relname) from erp_indice \gexec
-- No trigger and no foreign-key check fires (the rows are consistent by construction).
set session_replication_role = replica;

-- The demo's own movements are part of the same series.
create temporary table erp_demo on commit drop as
select * from quira_mat.movimento_estoque;
delete from quira_mat.movimento_estoque;

insert into quira_mat.movimento_estoque
       (id_movimento_estoque, codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento,
        quantidade, custo_unitario, documento, historico, saldo_almoxarifado, saldo_empresa,
        custo_medio_empresa, saldo_total, custo_medio_total)
select t.id_movimento_estoque, t.codigo_empresa, t.codigo_almoxarifado, t.codigo_material, t.data,
       t.tipo_movimento, t.quantidade, t.custo_unitario, t.documento, t.historico,
       t.almoxarifado, (t.empresa)[1], (t.empresa)[2], (t.total)[1], (t.total)[2]
  from (select u.*,
               sum(case u.tipo_movimento when 'E' then u.quantidade else -u.quantidade end)
                 over (partition by u.codigo_material, u.codigo_almoxarifado
                       order by u.data, u.id_movimento_estoque rows unbounded preceding) as almoxarifado,
               quira_mat.custo_medio_acumulado(u.tipo_movimento, u.quantidade, u.custo_unitario)
                 over (partition by u.codigo_material, u.codigo_empresa
                       order by u.data, u.id_movimento_estoque rows unbounded preceding) as empresa,
               quira_mat.custo_medio_acumulado(u.tipo_movimento, u.quantidade, u.custo_unitario)
                 over (partition by u.codigo_material
                       order by u.data, u.id_movimento_estoque rows unbounded preceding) as total
          from (select id_movimento_estoque, codigo_empresa, codigo_almoxarifado, codigo_material, data,
                       tipo_movimento, quantidade, custo_unitario, documento, historico
                  from erp_demo
                union all
                select id_movimento_estoque, codigo_empresa, codigo_almoxarifado, codigo_material, data,
                       tipo_movimento, quantidade, custo_unitario, null, null
                  from erp_movimento) u) t
 order by t.id_movimento_estoque;

set session_replication_role = origin;
select definicao from erp_indice \gexec

commit;

vacuum analyze quira_mat.movimento_estoque;

------------------------------------------------------------------------------
-- Batches and requests (the lowest material codes are the most requested).
------------------------------------------------------------------------------
\set dias (:anos * 365)
\set por_lote 16
\set concentracao 2
\timing off
\ir gerar_volume.sql
\timing on

------------------------------------------------------------------------------
-- Purchase orders of the requests in purchasing and bought: requests of the same
-- company and week go to one order (an order per four requests or so). Orders of
-- bought requests exist (received, some still open, a few cancelled); requests
-- in purchasing carry a process number that has no order yet. A bought request
-- points at its order item.
------------------------------------------------------------------------------
begin;
select setseed(0.1618);

create temporary table erp_pedido on commit drop as
select p.*, case when p.comprada then nextval('quira_mat.sq_item_compra') end as id_item_compra
  from (select s.id_solicitacao_compra, s.codigo_empresa, s.codigo_material, s.quantidade, s.data,
               s.ordem_compra > 0 as comprada,
               dense_rank() over (order by s.ordem_compra > 0, s.codigo_empresa, date_trunc('week', s.data),
                                           s.id_solicitacao_compra % 128 / 4) as ordem
          from quira_mat.solicitacao_compra s
         where coalesce(s.numero_processo, 0) <> 0) p;

create temporary table erp_ordem on commit drop as
select p.ordem, bool_and(p.comprada) as comprada, min(p.codigo_empresa) as codigo_empresa,
       least(max(p.data) + interval '10 days', date_trunc('day', localtimestamp(0)) - interval '1 day') as data_emissao,
       200000 + p.ordem as numero, random() as r
  from erp_pedido p
 group by p.ordem;

insert into quira_mat.ordem_compra
       (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, data_emissao, previsao_entrega, situacao)
select extract(year from o.data_emissao), o.numero, o.codigo_empresa, 1 + floor(o.r * 6)::int,
       o.data_emissao, o.data_emissao + interval '20 days',
       case when o.r < 0.02 then 'C' when o.data_emissao > localtimestamp(0) - interval '60 days' then 'A' else 'E' end
  from erp_ordem o
 where o.comprada;

insert into quira_mat.item_ordem_compra
       (id_item_compra, ano_ordem_compra, numero_ordem_compra, item, codigo_material, quantidade,
        quantidade_recebida, valor_unitario)
select p.id_item_compra, extract(year from o.data_emissao), o.numero,
       row_number() over (partition by o.numero order by p.id_solicitacao_compra),
       p.codigo_material, p.quantidade,
       case when o.data_emissao > localtimestamp(0) - interval '60 days' then floor(p.quantidade * o.r) else p.quantidade end,
       coalesce(m.custo_base, 30)
  from erp_pedido p
  join erp_ordem o on o.ordem = p.ordem and o.comprada
  left join erp_material m on m.codigo_material = p.codigo_material;

update quira_mat.solicitacao_compra s
   set ano_processo = extract(year from o.data_emissao),
       numero_processo = o.numero,
       ordem_compra = case when o.comprada then o.numero else 0 end,
       id_item_compra = p.id_item_compra
  from erp_pedido p
  join erp_ordem o on o.ordem = p.ordem
 where s.id_solicitacao_compra = p.id_solicitacao_compra;

commit;

-- Statements of the screens are short and planned with their values; compiling them
-- (JIT) costs seconds once their cost estimate passes jit_above_cost on tables this
-- size, so an ERP database of this size runs without it.
select format('alter database %I set jit = off', current_database()) \gexec

vacuum analyze;

select (select count(*) from quira_mat.material) as materiais,
       (select count(*) from quira_mat.estoque) as estoques,
       (select count(*) from quira_mat.grupo_usuario) as direitos,
       (select count(*) from quira_mat.movimento_estoque) as movimentos,
       (select count(*) from quira_mat.solicitacao_lote) as lotes,
       (select count(*) from quira_mat.solicitacao_compra) as solicitacoes,
       (select count(*) from quira_mat.ordem_compra) as ordens,
       (select count(*) from quira_mat.item_ordem_compra) as itens;
