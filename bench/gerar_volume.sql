-- Scale data for the purchase-request screens: batches and requests over two years and
-- more, for every company that has a warehouse, on top of the demo data.
--
-- Run it against a database cloned from quira_template (never against the template or
-- the demo database itself), as the owner of the ERP schemas:
--
--   psql -v ON_ERROR_STOP=1 -d quira_bench -f bench/gerar_volume.sql
--   psql ... -v lotes=20000 -v dias=1100 -f bench/gerar_volume.sql   (other sizes)
--
-- Defaults: 10 000 batches with 10 requests each on average (0 to 20, por_lote; about
-- 4% have none, the "incomplete" ones), 20 000 requests made outside batches, spread over
-- 800 days up to today. Older requests are mostly bought or written off, recent ones
-- mostly awaiting approval; rows go in in date order, as an ERP accumulates them.
-- The random choices are seeded, so two runs give the same data.

\set ON_ERROR_STOP on
\if :{?lotes}
\else
  \set lotes 10000
\endif
\if :{?avulsas}
\else
  \set avulsas 20000
\endif
\if :{?dias}
\else
  \set dias 800
\endif
-- Requests per batch: 1 to por_lote (a batch in 25 has none).
\if :{?por_lote}
\else
  \set por_lote 20
\endif
-- Materials are picked with probability falling with their code's rank raised to
-- this power (1: every material alike; 2: the first codes are the busy ones).
\if :{?concentracao}
\else
  \set concentracao 1
\endif

set client_min_messages = warning;
begin;

select setseed(0.4242);

-- What the rows may refer to: per company its warehouses; any employee; materials
-- with their group's accounts and their unit.
create temporary table vol_almox on commit drop as
select a.codigo_empresa, a.codigo_almoxarifado, a.codigo_objeto_custo,
       row_number() over (partition by a.codigo_empresa order by a.codigo_almoxarifado) as n,
       count(*) over (partition by a.codigo_empresa) as total
  from quira_mat.almoxarifado a;

create temporary table vol_empresa on commit drop as
select row_number() over (order by codigo_empresa) as n, codigo_empresa
  from (select distinct codigo_empresa from vol_almox) e;

create temporary table vol_func on commit drop as
select row_number() over (order by codigo_funcionario) as n, codigo_funcionario from quira_rh.funcionario;

create temporary table vol_mat on commit drop as
select row_number() over (order by m.codigo_material) as n, m.codigo_material, m.codigo_unidade_medida,
       g.codigo_empenho, g.conta_contabil
  from quira_mat.material m
  join quira_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
 where m.codigo_unidade_medida is not null;

-- Batches, oldest first.
create temporary table vol_lote on commit drop as
select nextval('quira_mat.sq_solicitacao_lote') as id_solicitacao_lote, b.*
  from (select e.codigo_empresa, a.codigo_almoxarifado, f.codigo_funcionario, r.*
          from (select current_date - floor(random() * :dias)::int as data_solicitacao,
                       case when random() < 0.1 then 2 else 1 end as tipo,
                       case when random() < 0.04 then 0 else floor(random() * :por_lote)::int + 1 end as qtd_solicitacoes,
                       random() as r_emp, random() as r_alm, random() as r_func, random() as fase
                  from generate_series(1, :lotes)) r
          join vol_empresa e on e.n = 1 + floor(r.r_emp * (select count(*) from vol_empresa))::int
          join vol_almox a on a.codigo_empresa = e.codigo_empresa and a.n = 1 + floor(r.r_alm * a.total)::int
          join vol_func f on f.n = 1 + floor(r.r_func * (select count(*) from vol_func))::int) b
 order by b.data_solicitacao, b.r_emp;

insert into quira_mat.solicitacao_lote
       (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao, data_criacao, usuario_criacao, origem, tipo,
        codigo_almoxarifado, codigo_funcionario, prioridade, uso_interno, data_fechamento, usuario_fechamento)
select l.id_solicitacao_lote, l.codigo_empresa, l.data_solicitacao,
       'LOTE DE VOLUME ' || l.id_solicitacao_lote,
       l.data_solicitacao + time '08:00', 'ana', 'L', l.tipo,
       l.codigo_almoxarifado, l.codigo_funcionario,
       case when l.fase < 0.1 then 1 else 0 end,
       null,
       case when l.data_solicitacao < current_date - 15 and l.fase < 0.9 then l.data_solicitacao + time '17:00' end,
       case when l.data_solicitacao < current_date - 15 and l.fase < 0.9 then 'ana' end
  from vol_lote l
 order by l.id_solicitacao_lote;

-- Requests: those of the batches and those made outside any batch, in date order.
create temporary table vol_sol on commit drop as
select l.id_solicitacao_lote, l.codigo_empresa, l.data_solicitacao as data, l.tipo, 'L'::char(1) as origem,
       l.codigo_almoxarifado, l.codigo_funcionario,
       random() as r_mat, random() as r_sit, random() as r_qtd
  from vol_lote l
  cross join lateral generate_series(1, l.qtd_solicitacoes) i
union all
select null, e.codigo_empresa, r.data, 1, r.origem, a.codigo_almoxarifado, f.codigo_funcionario,
       random(), random(), random()
  from (select current_date - floor(random() * :dias)::int as data,
               case when random() < 0.6 then 'P' else 'C' end::char(1) as origem,
               random() as r_emp, random() as r_func
          from generate_series(1, :avulsas)) r
  join vol_empresa e on e.n = 1 + floor(r.r_emp * (select count(*) from vol_empresa))::int
  join vol_almox a on a.codigo_empresa = e.codigo_empresa and a.n = 1
  join vol_func f on f.n = 1 + floor(r.r_func * (select count(*) from vol_func))::int;

insert into quira_mat.solicitacao_compra
       (ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material, quantidade, codigo_unidade_medida,
        data, previsao_entrega, tipo, forma, origem, prioridade, codigo_funcionario, codigo_almoxarifado,
        id_solicitacao_lote, codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho,
        aprovado, data_aprovacao, autorizante, ano_processo, numero_processo, ordem_compra, data_baixa)
select extract(year from s.data), nextval('quira_mat.sq_solicitacao_compra'), s.codigo_empresa, m.codigo_material,
       1 + floor(s.r_qtd * 100), m.codigo_unidade_medida, s.data, s.data + 15, s.tipo, 1, s.origem, 0,
       s.codigo_funcionario, s.codigo_almoxarifado, s.id_solicitacao_lote,
       a.codigo_objeto_custo, a.codigo_objeto_custo,
       case when s.tipo = 2 then m.codigo_empenho else m.conta_contabil end,
       sit.aprovado,
       case when sit.aprovado in ('S', 'N') then s.data + time '10:00' end,
       case when sit.aprovado in ('S', 'N') then 'ana' end,
       case when sit.processo then extract(year from s.data) end,
       case when sit.processo then 7000 + floor(s.r_qtd * 900) end,
       case when sit.comprada then 5000 + floor(s.r_qtd * 900) else 0 end,
       case when sit.baixada then s.data + 40 + time '16:30' end
  from vol_sol s
  join vol_mat m on m.n = 1 + floor(power(s.r_mat, :concentracao) * (select count(*) from vol_mat))::int
  join quira_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
  -- The age of a request decides how far it went: recent ones await approval.
  cross join lateral (
    select case when idade < 5 and s.r_sit < 0.8 then 'P'
                when s.r_sit < 0.02 then null
                when s.r_sit < 0.10 then 'N'
                when s.r_sit < 0.18 and idade < 60 then 'P'
                else 'S' end as aprovado,
           idade >= 10 and s.r_sit >= 0.18 and s.r_sit < 0.95 as processo,
           idade >= 30 and s.r_sit >= 0.30 and s.r_sit < 0.90 as comprada,
           idade >= 60 and s.r_sit >= 0.90 as baixada
      from (select current_date - s.data::date as idade) i
  ) sit
 order by s.data, s.id_solicitacao_lote nulls first;

commit;

analyze quira_mat.solicitacao_lote;
analyze quira_mat.solicitacao_compra;

select (select count(*) from quira_mat.solicitacao_lote) as lotes,
       (select count(*) from quira_mat.solicitacao_compra) as solicitacoes,
       (select count(*) from quira_mat.solicitacao_compra where id_solicitacao_lote is null) as fora_de_lote,
       (select count(distinct codigo_empresa) from quira_mat.solicitacao_compra) as empresas,
       (select min(data)::date from quira_mat.solicitacao_compra) as desde;
