-- Demo data: units, families and groups, identifications, warehouses, materials
-- of every kind, stock records, block history, users' group rights, accounts of
-- the groups, materials parameters and approval-authority rules.

insert into quira_mat.unidade_medida (codigo_unidade_medida, descricao) values
  ('UN',  'UNIDADE'),
  ('PC',  'PEÇA'),
  ('CX',  'CAIXA'),
  ('KG',  'QUILOGRAMA'),
  ('L',   'LITRO'),
  ('GL',  'GALÃO'),
  ('M',   'METRO'),
  ('PAR', 'PAR'),
  ('RM',  'RESMA'),
  ('SV',  'SERVIÇO');

insert into quira_mat.familia (codigo_familia, nome) values
  (1, 'MANUTENÇÃO MECÂNICA'),
  (2, 'MATERIAL DE ESCRITÓRIO E LIMPEZA'),
  (3, 'SEGURANÇA DO TRABALHO'),
  (4, 'SERVIÇOS E APLICAÇÃO DIRETA'),
  (5, 'INFORMÁTICA'),
  (6, 'MATERIAIS DESCONTINUADOS');

-- The group 6/1 is inactive.
insert into quira_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, codigo_empenho, conta_contabil) values
  (1, 1, 'ELEMENTOS DE FIXAÇÃO',       1, 310201, 110401),
  (1, 2, 'ROLAMENTOS E TRANSMISSÃO',   1, 310202, 110401),
  (1, 3, 'LUBRIFICANTES',              1, 310201, 110401),
  (2, 1, 'PAPELARIA',                  1, 310101, 110402),
  (2, 2, 'LIMPEZA E COPA',             1, 310102, 110402),
  (3, 1, 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', 1, 310203, 110403),
  (4, 1, 'SERVIÇOS DE USINAGEM',       1, 310204, null),
  (4, 2, 'TINTAS E REVESTIMENTOS',     1, 310204, 110401),
  (5, 1, 'PERIFÉRICOS',                1, 310101, 110402),
  (6, 1, 'ITENS FORA DE LINHA',        0, 310201, 110401);

-- COMPRA 0: may not be bought; CONFIRMA 1: requests wait for approval.
insert into quira_mat.identificacao (codigo_identificacao, descricao, compra, confirma) values
  (1, 'MATERIAL DE CONSUMO',                    1, 0),
  (2, 'MATERIAL COM APROVAÇÃO DA GERÊNCIA',     1, 1),
  (3, 'MATERIAL DE PRODUÇÃO INTERNA',           0, 0),
  (4, 'SERVIÇO CONTRATADO',                     1, 1);

insert into quira_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, codigo_objeto_custo) values
  (1,  'ALMOXARIFADO CENTRAL',        1, 105),
  (2,  'ALMOXARIFADO DE MANUTENÇÃO',  1, 102),
  (3,  'ALMOXARIFADO DE EPI',         1, 107),
  (4,  'ALMOXARIFADO CAMPINAS',       4, 401),
  (10, 'ALMOXARIFADO JOINVILLE',      2, 203),
  (20, 'ALMOXARIFADO BELO HORIZONTE', 3, 303),
  (21, 'ALMOXARIFADO CONTAGEM',       6, null);

insert into quira_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) values
  (1, 1,  'RUA A - PRATELEIRA 01'),
  (2, 1,  'RUA A - PRATELEIRA 02'),
  (3, 2,  'RUA B - ESTANTE 05'),
  (4, 2,  'RUA B - ESTANTE 06'),
  (5, 2,  'ÁREA DE LUBRIFICANTES'),
  (6, 3,  'ARMÁRIO DE EPI 01'),
  (7, 10, 'CORREDOR 1 - NÍVEL 2'),
  (8, 20, 'GALPÃO BH - PALETE 03'),
  (9, 4,  'DEPÓSITO CAMPINAS - BOX 1');

-- Materials. 1xxx stock materials, 2xxx direct application, 3xxx the special
-- cases named in their descriptions.
insert into quira_mat.material
       (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida, codigo_almoxarifado,
        codigo_identificacao, aplicacao_direta, tipo_material, data_visto, situacao, lead_time,
        estoque_minimo, estoque_maximo, xyz) values
  (1001, 'PARAFUSO SEXTAVADO M10 X 40 ZINCADO',            1, 1, 'PC',  2, 1, 0, 'M', current_date - 400, 'A', 7,    200, 1000, 'X'),
  (1002, 'ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS',           1, 2, 'PC',  2, 2, 0, 'M', current_date - 400, 'A', 15,   10,  40,   'Y'),
  (1003, 'ÓLEO LUBRIFICANTE HIDRÁULICO ISO VG 68',         1, 3, 'L',   2, 1, 0, 'M', current_date - 400, 'A', null, 50,  200,  'X'),
  (1004, 'LUVA DE SEGURANÇA EM VAQUETA',                   3, 1, 'PAR', 3, 1, 0, 'M', current_date - 400, 'A', 10,   30,  150,  'X'),
  (1005, 'PAPEL SULFITE A4 75G',                           2, 1, 'RM',  1, 1, 0, 'M', current_date - 400, 'A', 5,    20,  100,  'Z'),
  (1006, 'DETERGENTE NEUTRO 5 LITROS',                     2, 2, 'GL',  1, 1, 0, 'M', current_date - 400, 'A', 3,    5,   30,   'Z'),
  (1007, 'CORREIA EM V PERFIL A-42',                       1, 2, 'PC',  2, 1, 0, 'M', current_date - 400, 'A', 20,   4,   20,   'Y'),
  (1008, 'CAPACETE DE SEGURANÇA CLASSE B',                 3, 1, 'UN',  3, 1, 0, 'M', current_date - 400, 'A', null, 10,  50,   'Y'),
  (1009, 'MOUSE ÓPTICO USB',                               5, 1, 'UN',  1, 1, 0, 'M', current_date - 400, 'A', 5,    2,   10,   'Z'),
  (2001, 'SERVIÇO DE USINAGEM DE EIXO',                    4, 1, 'SV',  2, 4, 1, 'S', current_date - 300, 'A', 10,   null, null, null),
  (2002, 'TINTA EPÓXI CINZA N6,5',                         4, 2, 'GL',  2, 1, 1, 'M', current_date - 300, 'A', 12,   null, null, 'Z'),
  (3001, 'ROLAMENTO 6310 ZZ (BLOQUEADO PELA QUALIDADE)',   1, 2, 'PC',  2, 1, 0, 'M', current_date - 400, 'A', 15,   2,   10,   'Z'),
  (3002, 'ROLAMENTO 6206 2RS (DESBLOQUEADO)',              1, 2, 'PC',  2, 2, 0, 'M', current_date - 400, 'A', 15,   5,   20,   'Y'),
  (3003, 'BROCA DE AÇO RÁPIDO 10 MM (SITUAÇÃO BLOQUEADA)', 1, 1, 'PC',  2, 1, 0, 'M', current_date - 400, 'B', 7,    10,  50,   'Z'),
  (3004, 'ARRUELA LISA M10 (AGUARDANDO LIBERAÇÃO)',        1, 1, 'PC',  2, 1, 0, 'M', null,               'A', 7,    100, 500,  'Z'),
  (3005, 'CHAPA DE AÇO CARBONO 3 MM (PRODUÇÃO INTERNA)',   1, 1, 'KG',  2, 3, 0, 'M', current_date - 400, 'A', null, 100, 400,  'X'),
  (3006, 'ABRAÇADEIRA DE NYLON 200 MM (SEM UNIDADE PADRÃO)', 1, 1, 'PC', 2, 1, 0, 'M', current_date - 400, 'A', 5,   100, 500,  'Z'),
  (3007, 'TALHA ELÉTRICA 1 T (PATRIMÔNIO)',                1, 1, 'UN',  2, 1, 0, 'P', current_date - 400, 'A', 30,   null, null, null),
  (3008, 'GAXETA DE AMIANTO 1/2 POL (FORA DE LINHA)',      6, 1, 'M',   2, 1, 0, 'M', current_date - 400, 'A', null, 10,  50,   'Z'),
  (3009, 'FILTRO DE AR DO COMPRESSOR (ESTOQUE INATIVO)',   1, 3, 'PC',  2, 1, 0, 'M', current_date - 400, 'A', 20,   1,   4,    'Z'),
  (3010, 'MANGUEIRA HIDRÁULICA 1/2 POL (SEM ESTOQUE)',     1, 3, 'M',   2, 1, 0, 'M', current_date - 400, 'A', 10,   20,  100,  'Z');

-- Unit conversions: the default unit gives the request's unit; 3006 has none.
insert into quira_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
select m.codigo_material, m.codigo_unidade_medida, 1, 1
  from quira_mat.material m
 where m.codigo_material <> 3006;

insert into quira_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default) values
  (1001, 'CX', 100, 0),
  (1003, 'GL', 3.6, 0),
  (1005, 'CX', 10, 0),
  (1004, 'CX', 12, 0),
  (3006, 'PC', 1, 0),
  (3006, 'CX', 100, 0);

-- Stock records (warehouses that stock each material). 3009 only inactive, 3010 none.
insert into quira_mat.estoque
       (codigo_material, codigo_almoxarifado, id_endereco_almoxarifado, estoque_minimo, estoque_maximo, ativo) values
  (1001, 2,  3,    null, null, 1),
  (1001, 10, 7,    100,  600,  1),
  (1001, 20, 8,    50,   300,  1),
  (1002, 2,  3,    8,    30,   1),
  (1002, 10, 7,    null, null, 1),
  (1003, 2,  5,    null, null, 1),
  (1003, 20, 8,    20,   80,   1),
  (1004, 3,  6,    null, null, 1),
  (1004, 10, 7,    20,   100,  1),
  (1004, 20, 8,    40,   200,  1),
  (1005, 1,  1,    null, null, 1),
  (1005, 4,  9,    5,    20,   1),
  (1005, 10, 7,    10,   50,   1),
  (1005, 20, 8,    5,    30,   1),
  (1006, 1,  2,    null, null, 1),
  (1006, 10, 7,    null, null, 1),
  (1007, 2,  4,    null, null, 1),
  (1008, 3,  6,    null, null, 1),
  (1009, 1,  2,    null, null, 1),
  (2001, 2,  null, null, null, 1),
  (2001, 20, null, null, null, 1),
  (2002, 2,  4,    null, null, 1),
  (3001, 2,  3,    null, null, 1),
  (3002, 2,  3,    null, null, 1),
  (3003, 2,  4,    null, null, 1),
  (3004, 2,  4,    null, null, 1),
  (3005, 2,  4,    null, null, 1),
  (3006, 2,  4,    null, null, 1),
  (3007, 2,  null, null, null, 1),
  (3008, 2,  4,    null, null, 1),
  (3009, 2,  5,    null, null, 0);

-- Block history: 3001 blocked after an earlier release; 3002 released after an
-- earlier block. 3003 is blocked by its SITUACAO and has no history.
insert into quira_mat.historico_bloqueio_material
       (id_historico_bloqueio_material, codigo_material, tipo, data, usuario, motivo) values
  (1, 3001, 'D', current_date - 120 + time '10:00', 'ana',   'Liberado após homologação do fornecedor'),
  (2, 3002, 'B', current_date - 60 + time '15:30',  'bruno', 'Lote com folga axial fora da especificação'),
  (3, 3001, 'B', current_date - 20 + time '09:10',  'bruno', 'Lote reprovado pela inspeção de qualidade'),
  (4, 3002, 'D', current_date - 10 + time '11:45',  'ana',   'Novo lote aprovado pela qualidade');

-- Who may request purchases of each family and group (SOLICITA_COMPRA 1).
-- ana may not request 5/1 (INFORMÁTICA); bruno may.
insert into quira_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, solicita_compra) values
  (1, 1, 'ana', 1), (1, 2, 'ana', 1), (1, 3, 'ana', 1), (2, 1, 'ana', 1), (2, 2, 'ana', 1),
  (3, 1, 'ana', 1), (4, 1, 'ana', 1), (4, 2, 'ana', 1), (5, 1, 'ana', 0), (6, 1, 'ana', 1),
  (1, 1, 'bruno', 1), (1, 2, 'bruno', 1), (1, 3, 'bruno', 1), (3, 1, 'bruno', 1),
  (4, 1, 'bruno', 1), (4, 2, 'bruno', 1), (5, 1, 'bruno', 1),
  (2, 1, 'carla', 1), (2, 2, 'carla', 1), (3, 1, 'carla', 1),
  (2, 1, 'diego', 1), (2, 2, 'diego', 1),
  (1, 1, 'eduardo', 1), (3, 1, 'eduardo', 1);

-- Commitments configured for a family and group, some with a fixed cost object.
insert into quira_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho, codigo_objeto_custo) values
  (1, 2, 310202, 102),
  (1, 2, 310201, null),
  (2, 1, 310101, 101),
  (3, 1, 310203, 107),
  (4, 1, 310204, 104);

-- Stock account per family, group and company (UTILIZA_GRUPO_CONTAS = 1).
insert into quira_mat.grupo_conta_contabil (codigo_familia, codigo_grupo, codigo_empresa, conta_estoque)
select g.codigo_familia, g.codigo_grupo, e.codigo_empresa,
       e.codigo_empresa * 1000 + case g.conta_contabil when 110401 then 4 when 110402 then 5 else 6 end
  from quira_mat.grupo g
 cross join (values (1), (2), (3)) as e (codigo_empresa)
 where g.conta_contabil is not null;

insert into quira_mat.parametro_materiais (codigo_empresa, ativar_alcadas_compras) values
  (1, 1),
  (2, 0),
  (3, 0);

------------------------------------------------------------------------------
-- Approval-authority rules (active for company 1). Levels hold approvers' logins.
------------------------------------------------------------------------------
insert into quira_ger.alcada_wf (id_alcada_wf, codigo_empresa, descricao) values
  (1, 1, 'ALÇADAS DE COMPRAS - METALÚRGICA QUIRA'),
  (2, 2, 'ALÇADAS DE COMPRAS - QUIRA COMPONENTES');

-- By cost object (direct application): 101 and 102 share their levels; 103 has
-- an extra level row; 107 other levels; 104 and 106 by value band with
-- different bands; 108 by value band with two of the three bands of 104; 105
-- has no rule.
insert into quira_ger.alcada_wf_custo
       (id_alcada_wf_custo, id_alcada_wf, codigo_objeto_custo, alcada_valor, nivel_1, nivel_2, nivel_3, nivel_4) values
  (1, 1, 101, 0, 'bruno',   'ana', null,    null),
  (2, 1, 102, 0, 'bruno',   'ana', null,    null),
  (3, 1, 103, 0, 'bruno',   'ana', null,    null),
  (4, 1, 103, 0, 'carla',   'ana', 'bruno', null),
  (5, 1, 104, 1, null,      null,  null,    null),
  (6, 1, 107, 0, 'eduardo', 'ana', null,    null),
  (7, 1, 106, 1, null,      null,  null,    null),
  (9, 1, 108, 1, null,      null,  null,    null),
  (8, 2, 201, 0, 'ana',     null,  null,    null);

insert into quira_ger.alcada_wf_custo_valor (id_alcada_wf_custo, alcada_valor, nivel_1, nivel_2, nivel_3, nivel_4) values
  (5, 1000.00,     'bruno', null,  null,    null),
  (5, 10000.00,    'bruno', 'ana', null,    null),
  (5, 99999999.99, 'bruno', 'ana', 'carla', null),
  (7, 5000.00,     'ana',   null,  null,    null),
  (7, 99999999.99, 'ana',   'bruno', null,  null),
  (9, 1000.00,     'bruno', null,  null,    null),
  (9, 10000.00,    'bruno', 'ana', null,    null);

-- By family and group (stock): 1/1 and 1/2 share their levels; 1/3 has an extra
-- level row; 2/1 other levels; 3/1 by value band; 2/2 and 5/1 have no rule.
insert into quira_ger.alcada_wf_grupo
       (id_alcada_wf_grupo, id_alcada_wf, codigo_familia, codigo_grupo, alcada_valor, nivel_1, nivel_2, nivel_3, nivel_4) values
  (1, 1, 1, 1, 0, 'bruno',   'ana', null,    null),
  (2, 1, 1, 2, 0, 'bruno',   'ana', null,    null),
  (3, 1, 1, 3, 0, 'bruno',   'ana', null,    null),
  (4, 1, 1, 3, 0, 'bruno',   'ana', 'carla', null),
  (5, 1, 2, 1, 0, 'carla',   'ana', null,    null),
  (6, 1, 3, 1, 1, null,      null,  null,    null),
  (7, 1, 4, 2, 0, 'bruno',   'ana', null,    null),
  (8, 1, 6, 1, 0, 'bruno',   'ana', null,    null),
  (9, 2, 1, 1, 0, 'ana',     null,  null,    null);

insert into quira_ger.alcada_wf_grupo_valor (id_alcada_wf_grupo, alcada_valor, nivel_1, nivel_2, nivel_3, nivel_4) values
  (6, 2000.00,     'eduardo', null,  null, null),
  (6, 99999999.99, 'eduardo', 'ana', null, null);
