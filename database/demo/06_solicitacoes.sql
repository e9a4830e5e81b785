-- Demo data: batches of purchase requests and requests in every situation, in
-- batches and outside them, with a few attachments.
--
-- Batches (company 1 unless noted; age in days):
--    1  2d  open, every request awaiting approval ('P')
--    2  5d  closed (report stored), every request awaiting approval: may be reopened
--    3  7d  closed, approved requests ('S'): may not be reopened
--    4  9d  rejected ('N')
--    5 12d  in purchasing (purchase process 7001, no order)
--    6 15d  bought (purchase order 5003)
--    7 18d  written off (DATA_BAIXA)
--    8  1d  no requests ("Incompletas")
--    9 20d  only USUARIO_FECHAMENTO set (open in the list, closed on the detail screen)
--   10  6d  direct application, service order 7: awaiting, approved and rejected requests
--   11  4d  company 2: bought and awaiting
--   12  3d  company 3: bought
--   13 45d  closed, bought (outside the default period of 30 days)
--   14 10d  a request without approval code ("Incompletas")
--   15  0d  approved today
--   16  2d  company 4 (branch of 1): approved

-- The closing report stored in the closed batches.
create temporary table demo_relatorio on commit drop as
select decode('
JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2Jq
CjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2Jq
CjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA2MTIg
NzkyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4g
Pj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCAxNDEgPj4Kc3RyZWFtCkJUIC9GMSAxNiBU
ZiA2MCA3NjAgVGQgKFNvbGljaXRhY2FvIGRlIENvbXByYSAtIExvdGUgMikgVGogRVQKQlQgL0Yx
IDEwIFRmIDYwIDczNSBUZCAoUmVsYXRvcmlvIGRlIGZlY2hhbWVudG8gLSBkYWRvcyBkZSBkZW1v
bnN0cmFjYW8pIFRqIEVUCmVuZHN0cmVhbQplbmRvYmoKNSAwIG9iago8PCAvVHlwZSAvRm9udCAv
U3VidHlwZSAvVHlwZTEgL0Jhc2VGb250IC9IZWx2ZXRpY2EgPj4KZW5kb2JqCnhyZWYKMCA2CjAw
MDAwMDAwMDAgNjU1MzUgZiAKMDAwMDAwMDAwOSAwMDAwMCBuIAowMDAwMDAwMDU4IDAwMDAwIG4g
CjAwMDAwMDAxMTUgMDAwMDAgbiAKMDAwMDAwMDI0MSAwMDAwMCBuIAowMDAwMDAwNDMyIDAwMDAw
IG4gCnRyYWlsZXIKPDwgL1NpemUgNiAvUm9vdCAxIDAgUiA+PgpzdGFydHhyZWYKNTAyCiUlRU9G
Cg==
', 'base64') as pdf;

insert into quira_mat.solicitacao_lote
       (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao, data_criacao, usuario_criacao, origem, tipo,
        codigo_almoxarifado, codigo_funcionario, sequencial_ordem_servico, prioridade, uso_interno,
        data_fechamento, usuario_fechamento, relatorio_aprovacao)
select l.id, l.empresa, current_date - l.dias, l.descricao, current_date - l.dias + time '08:20', l.criado_por, 'L', l.tipo,
       l.almox, l.func, l.os, l.prioridade, l.uso_interno,
       current_date - l.fechamento_dias + time '17:40', l.usuario_fechamento,
       case when l.fechamento_dias is not null then (select r.pdf from demo_relatorio r) end
  from (values
    (1,  1, 2,  'REPOSIÇÃO DE ROLAMENTOS - MANUTENÇÃO MECÂNICA', 1, 2,  2, null::numeric, 0, 'Itens para a parada da prensa PE-03.', 'bruno', null::int, null),
    (2,  1, 5,  'ROLAMENTOS PARA ESTOQUE DE SEGURANÇA',          1, 2,  1, null, 1, null, 'ana', 4, 'ana'),
    (3,  1, 7,  'REPOSIÇÃO DE FIXADORES E CORREIAS',             1, 2,  1, null, 0, 'Reposição mensal do almoxarifado de manutenção.', 'ana', 6, 'ana'),
    (4,  1, 9,  'MATERIAL DE ESCRITÓRIO - ADMINISTRAÇÃO',        1, 1,  3, null, 0, null, 'carla', null, null),
    (5,  1, 12, 'LUVAS PARA A LINHA DE ESTAMPARIA',              1, 3,  4, null, 1, 'Consumo acima do previsto no trimestre.', 'eduardo', null, null),
    (6,  1, 15, 'ROLAMENTOS E PARAFUSOS - PEDIDO 5003',          1, 2,  2, null, 0, null, 'bruno', null, null),
    (7,  1, 18, 'MATERIAL DE LIMPEZA E PAPELARIA',               1, 1,  3, null, 0, null, 'carla', null, null),
    (8,  1, 1,  'MATERIAIS PARA A PARADA PROGRAMADA',            1, 2,  1, null, 0, 'Lote aberto, itens a definir com a manutenção.', 'ana', null, null),
    (9,  1, 20, 'CAPACETES PARA VISITANTES',                     1, 3,  4, null, 0, null, 'eduardo', null, 'eduardo'),
    (10, 1, 6,  'USINAGEM E PINTURA - REDUTOR R-5',              2, 2,  2, 7,    1, 'Urgente: redutor R-5 parado.', 'bruno', null, null),
    (11, 2, 4,  'REPOSIÇÃO DO ALMOXARIFADO DE JOINVILLE',        1, 10, 7, null, 0, null, 'ana', null, null),
    (12, 3, 3,  'EPI PARA AS EQUIPES DE CAMPO',                  1, 20, 8, null, 0, null, 'ana', null, null),
    (13, 1, 45, 'FIXADORES PARA MANUTENÇÃO PREVENTIVA',          1, 2,  2, null, 0, null, 'bruno', 44, 'ana'),
    (14, 1, 10, 'LUBRIFICANTES - AGUARDANDO CLASSIFICAÇÃO',      1, 2,  1, null, 0, null, 'ana', null, null),
    (15, 1, 0,  'EPI PARA NOVOS COLABORADORES',                  1, 3,  1, null, 0, 'Integração de novos colaboradores.', 'ana', null, null),
    (16, 4, 2,  'PAPEL PARA A FILIAL CAMPINAS',                  1, 4,  9, null, 0, null, 'ana', null, null)
  ) as l (id, empresa, dias, descricao, tipo, almox, func, os, prioridade, uso_interno, criado_por,
          fechamento_dias, usuario_fechamento);

-- Requests. PROC: purchase process; OC: purchase order that bought the request
-- (the process then carries the order's year and number); BAIXA: age of the
-- write-off in days. Stock requests (type 1) carry the group's stock account and
-- the warehouse's cost object; direct-application requests an expense account.
insert into quira_mat.solicitacao_compra
       (id_solicitacao_compra, ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material, quantidade,
        codigo_unidade_medida, marca, observacao, data, previsao_entrega, tipo, forma, origem, prioridade, uso_interno,
        codigo_funcionario, codigo_almoxarifado, sequencial_ordem_servico, id_solicitacao_lote,
        codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho, aprovado, data_aprovacao, autorizante,
        codigo_usuario, ano_processo, numero_processo, ordem_compra, data_baixa, id_item_compra)
select r.id,
       extract(year from current_date - r.dias),
       r.id,
       coalesce(l.codigo_empresa, r.empresa),
       r.mat,
       r.qtd,
       m.codigo_unidade_medida,
       r.marca,
       r.obs,
       current_date - r.dias,
       current_date - r.dias + coalesce(m.lead_time, 10)::int,
       coalesce(l.tipo, r.tipo),
       1,
       coalesce(r.origem, 'L'),
       coalesce(l.prioridade, 0),
       l.uso_interno,
       coalesce(l.codigo_funcionario, r.func),
       coalesce(l.codigo_almoxarifado, r.almox),
       coalesce(l.sequencial_ordem_servico, r.os),
       r.lote,
       case when coalesce(l.tipo, r.tipo) = 2 then r.oc_orc else a.codigo_objeto_custo end,
       case when coalesce(l.tipo, r.tipo) = 2 then r.oc_orc else a.codigo_objeto_custo end,
       case when coalesce(l.tipo, r.tipo) = 2 then g.codigo_empenho else g.conta_contabil end,
       r.aprov,
       case when r.aprov in ('S', 'N') then current_date - r.dias + make_interval(hours => r.horas_aprov) end,
       case when r.aprov in ('S', 'N') then r.autorizante end,
       null,
       coalesce(o.ano_ordem_compra, case when r.proc is not null then extract(year from current_date - r.dias) end),
       coalesce(r.oc, r.proc),
       coalesce(r.oc, 0),
       current_date - r.baixa + time '16:30',
       i.id_item_compra
  from (values
    -- id, lote, origem, empresa, dias, material, qtd, tipo, almox, func, os, aprovado, horas, autorizante, proc, oc, baixa, marca, observação, objeto de custo
    (1,  1,    null, null, 2,  1002, 10,  null, null, null, null, 'P', null, null,    null, null, null, 'Rolbrás',       'Rolamentos da prensa PE-03.', null),
    (2,  1,    null, null, 2,  3002, 4,   null, null, null, null, 'P', null, null,    null, null, null, 'Rolbrás',       null, null),
    (3,  2,    null, null, 5,  1002, 6,   null, null, null, null, 'P', null, null,    null, null, null, null,        'Estoque de segurança.', null),
    (4,  3,    null, null, 7,  1001, 300, null, null, null, null, 'S', 2,    'ana',   null, null, null, 'Fixabem',     null, null),
    (5,  3,    null, null, 7,  1007, 4,   null, null, null, null, 'S', 2,    'ana',   null, null, null, 'Correiaflex',     null, null),
    (6,  4,    null, null, 9,  1005, 30,  null, null, null, null, 'N', 26,   'bruno', null, null, null, 'Papelito',    'Quantidade acima da cota mensal.', null),
    (7,  5,    null, null, 12, 1004, 80,  null, null, null, null, 'S', 3,    'ana',   7001, null, null, null,        null, null),
    (8,  6,    null, null, 15, 1001, 800, null, null, null, null, 'S', 1,    'ana',   null, 5003, null, 'Fixabem',     null, null),
    (9,  6,    null, null, 15, 1002, 20,  null, null, null, null, 'S', 5,    'ana',   null, 5003, null, 'Rolbrás',       null, null),
    (10, 7,    null, null, 18, 1006, 10,  null, null, null, null, 'S', 2,    'ana',   null, null, 3,    'Limpax',       null, null),
    (11, 7,    null, null, 18, 1005, 20,  null, null, null, null, 'S', 2,    'ana',   null, null, 3,    null,        null, null),
    (12, 9,    null, null, 20, 1008, 10,  null, null, null, null, 'S', 4,    'ana',   null, null, null, 'Protemax',        'Para a recepção de visitantes.', null),
    (13, 10,   null, null, 6,  2001, 1,   null, null, null, null, 'P', null, null,    null, null, null, null,        'Usinar eixo conforme desenho anexo.', 104),
    (14, 10,   null, null, 6,  2002, 8,   null, null, null, null, 'S', 4,    'ana',   null, null, null, 'Tintabrás', null, 104),
    (15, 10,   null, null, 6,  2002, 30,  null, null, null, null, 'N', 20,   'bruno', null, null, null, null,        'Quantidade excessiva para o serviço.', 102),
    (16, 11,   null, null, 4,  1001, 500, null, null, null, null, 'S', 1,    'ana',   null, 5005, null, null,        null, null),
    (17, 11,   null, null, 4,  1006, 12,  null, null, null, null, 'P', null, null,    null, null, null, null,        null, null),
    (18, 12,   null, null, 3,  1004, 60,  null, null, null, null, 'S', 2,    'ana',   null, 5008, null, 'Protemax',      null, null),
    (19, 13,   null, null, 45, 1001, 200, null, null, null, null, 'S', 3,    'ana',   null, 5009, null, null,        null, null),
    (20, 14,   null, null, 10, 1003, 25,  null, null, null, null, null, null, null,   null, null, null, 'Lubrinorte',    null, null),
    (21, 15,   null, null, 0,  1004, 40,  null, null, null, null, 'S', 1,    'ana',   null, null, null, 'Protemax',      null, null),
    (22, 15,   null, null, 0,  1008, 15,  null, null, null, null, 'S', 1,    'ana',   null, null, null, 'Protemax',       null, null),
    (23, 16,   null, null, 2,  1005, 10,  null, null, null, null, 'S', 2,    'ana',   null, null, null, null,        null, null),
    -- outside batches: 'P' standard screen, 'C' purchase console
    (24, null, 'P',  1,    3,  1002, 5,   1,    2,    2,    null, 'P', null, null,    null, null, null, 'Rolbrás',       'Reposição do redutor R-2.', null),
    (25, null, 'P',  1,    4,  1005, 10,  1,    1,    3,    null, 'S', 2,    'ana',   null, null, null, null,        null, null),
    (26, null, 'C',  1,    8,  1003, 60,  1,    2,    5,    null, 'S', 3,    'ana',   7002, null, null, 'Lubrinorte',    null, null),
    (27, null, 'C',  1,    10, 1004, 100, 1,    3,    4,    null, 'S', 2,    'ana',   null, 5004, null, 'Protemax',      null, null),
    (28, null, 'P',  1,    6,  1009, 2,   1,    1,    2,    null, 'N', 24,   'bruno', null, null, 2,    'Clickmax',  'Reprovada e baixada pelo setor de compras.', null),
    (29, null, 'C',  1,    11, 1006, 5,   1,    1,    3,    null, 'S', 2,    'ana',   null, null, 1,    'Limpax',       null, null),
    (30, null, 'P',  1,    13, 1001, 50,  1,    2,    2,    null, 'N', 30,   'bruno', null, null, null, null,        'Item já atendido pelo estoque.', null),
    (31, null, 'P',  2,    2,  1005, 15,  1,    10,   7,    null, 'P', null, null,    null, null, null, null,        null, null),
    (32, null, 'P',  1,    35, 1001, 100, 1,    2,    2,    null, 'S', 2,    'ana',   null, null, null, null,        null, null),
    (33, null, 'C',  1,    1,  2002, 4,   2,    2,    2,    4,    'S', 2,    'ana',   null, null, null, 'Tintabrás', 'Pintura da estrutura do galpão 2.', 102)
  ) as r (id, lote, origem, empresa, dias, mat, qtd, tipo, almox, func, os, aprov, horas_aprov, autorizante,
          proc, oc, baixa, marca, obs, oc_orc)
  join quira_mat.material m on m.codigo_material = r.mat
  join quira_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
  left join quira_mat.solicitacao_lote l on l.id_solicitacao_lote = r.lote
  left join quira_mat.almoxarifado a on a.codigo_almoxarifado = coalesce(l.codigo_almoxarifado, r.almox)
  left join quira_mat.ordem_compra o on o.numero_ordem_compra = r.oc
  left join quira_mat.item_ordem_compra i
         on i.ano_ordem_compra = o.ano_ordem_compra
        and i.numero_ordem_compra = o.numero_ordem_compra
        and i.codigo_material = r.mat
 order by r.id;

-- Attachments.
insert into quira_mat.solicitacao_compra_anexos
       (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, observacao, anexo,
        enviar_fornecedor, usuario, data)
select x.id, s.ano_solicitacao, s.numero_solicitacao, x.nome_arquivo, x.observacao, x.anexo, x.enviar, x.usuario,
       date_trunc('day', s.data)
  from (values
    (1, 1,  'especificacao_rolamento_6205.txt', 'Especificação técnica do rolamento',
     convert_to(E'ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS\r\nDiâmetro interno: 25 mm\r\nDiâmetro externo: 52 mm\r\nLargura: 15 mm\r\nVedação: borracha dos dois lados (2RS)\r\n', 'UTF8'),
     1, 'bruno'),
    (2, 13, 'desenho_eixo_redutor_R5.pdf', 'Desenho do eixo a usinar', (select r.pdf from demo_relatorio r), 1, 'bruno'),
    (3, 13, 'orcamento_usinagem.txt', null,
     convert_to(E'Orçamento Usinagem Precisa: R$ 1.850,00 - prazo 10 dias.\r\n', 'UTF8'), 0, 'ana')
  ) as x (id, id_solicitacao, nome_arquivo, observacao, anexo, enviar, usuario)
  join quira_mat.solicitacao_compra s on s.id_solicitacao_compra = x.id_solicitacao;
