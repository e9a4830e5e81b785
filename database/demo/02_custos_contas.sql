-- Demo data: cost objects, commitments, chart of accounts and the apportionment
-- table (cost objects allowed per account).

insert into quira_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, codigo_empresa) values
  (101, 'ADMINISTRAÇÃO GERAL', 1, 1),
  (102, 'MANUTENÇÃO MECÂNICA', 1, 1),
  (103, 'MANUTENÇÃO ELÉTRICA', 1, 1),
  (104, 'PRODUÇÃO - LINHA DE ESTAMPARIA', 1, 1),
  (105, 'ALMOXARIFADO CENTRAL', 1, 1),
  (106, 'TECNOLOGIA DA INFORMAÇÃO', 1, 1),
  (107, 'SEGURANÇA DO TRABALHO', 1, 1),
  (108, 'MANUTENÇÃO PREDIAL', 1, 1),
  (199, 'PROJETO EXPANSÃO GALPÃO 3 (ENCERRADO)', 0, 1),
  (201, 'ADMINISTRAÇÃO JOINVILLE', 1, 2),
  (202, 'PRODUÇÃO JOINVILLE - INJETORAS', 1, 2),
  (203, 'ALMOXARIFADO JOINVILLE', 1, 2),
  (301, 'ADMINISTRAÇÃO BELO HORIZONTE', 1, 3),
  (302, 'EQUIPES DE CAMPO', 1, 3),
  (303, 'ALMOXARIFADO BELO HORIZONTE', 1, 3),
  (401, 'OPERAÇÕES FILIAL CAMPINAS', 1, 4);

-- Commitments. The codes of the leaf accounts double as commitments, as the
-- unified chart of accounts expects; 3102 is a summary account, 310299 is
-- inactive and 900001 is not a financial commitment.
insert into quira_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) values
  (110401, 'ESTOQUE DE MATERIAIS DE MANUTENÇÃO', 1, 1),
  (110402, 'ESTOQUE DE MATERIAIS DE ESCRITÓRIO E LIMPEZA', 1, 1),
  (110403, 'ESTOQUE DE EQUIPAMENTOS DE PROTEÇÃO', 1, 1),
  (310101, 'MATERIAL DE ESCRITÓRIO', 1, 1),
  (310102, 'MATERIAL DE LIMPEZA E COPA', 1, 1),
  (310103, 'SERVIÇOS DE TERCEIROS - ADMINISTRATIVOS', 1, 1),
  (310201, 'MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS', 1, 1),
  (310202, 'PEÇAS DE REPOSIÇÃO', 1, 1),
  (310203, 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', 1, 1),
  (310204, 'SERVIÇOS DE USINAGEM E PINTURA', 1, 1),
  (3102,   'DESPESAS DE MANUTENÇÃO (SINTÉTICA)', 1, 1),
  (310299, 'MANUTENÇÃO PREDIAL (DESATIVADO)', 0, 1),
  (900001, 'ADIANTAMENTO A FORNECEDORES', 1, 0);

-- One chart per company 1, 2 and 3 (the branches use the chart of the company
-- they belong to). Key: company * 1000 + position in the chart.
-- POSSUI_CENTRO_CUSTO 1: the account requires a cost object.
with plano (n, conta, descricao, pai, possui_centro_custo) as (
  values (1,  1,      'ATIVO',                                          null, 0),
         (2,  11,     'ATIVO CIRCULANTE',                               1,    0),
         (3,  1104,   'ESTOQUES',                                       2,    0),
         (4,  110401, 'Estoque de Materiais de Manutenção',             3,    0),
         (5,  110402, 'Estoque de Materiais de Escritório e Limpeza',   3,    0),
         (6,  110403, 'Estoque de Equipamentos de Proteção',            3,    0),
         (7,  2,      'PASSIVO',                                        null, 0),
         (8,  21,     'PASSIVO CIRCULANTE',                             7,    0),
         (9,  2101,   'FORNECEDORES',                                   8,    0),
         (10, 210101, 'Fornecedores Nacionais',                         9,    0),
         (11, 3,      'CUSTOS E DESPESAS',                              null, 0),
         (12, 31,     'DESPESAS OPERACIONAIS',                          11,   0),
         (13, 3101,   'DESPESAS ADMINISTRATIVAS',                       12,   0),
         (14, 310101, 'Material de Escritório',                         13,   1),
         (15, 310102, 'Material de Limpeza e Copa',                     13,   1),
         (16, 310103, 'Serviços de Terceiros - Administrativos',        13,   0),
         (17, 3102,   'DESPESAS DE MANUTENÇÃO',                         12,   0),
         (18, 310201, 'Manutenção de Máquinas e Equipamentos',          17,   1),
         (19, 310202, 'Peças de Reposição',                             17,   1),
         (20, 310203, 'Equipamentos de Proteção Individual',            17,   1),
         (21, 310204, 'Serviços de Usinagem e Pintura',                 17,   1)
)
insert into quira_fis.conta_contabil
       (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo)
select e.codigo_empresa * 1000 + p.n, e.codigo_empresa, p.conta, p.descricao,
       e.codigo_empresa * 1000 + p.pai, p.possui_centro_custo
  from plano p
 cross join (values (1), (2), (3)) as e (codigo_empresa)
 order by e.codigo_empresa, p.n;

-- Apportionment: 310101 allows several cost objects, 310102 exactly one (the
-- cost object is then fixed), 310201 has no rows (any cost object of the user).
insert into quira_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo, percentual_rateio) values
  (1014, 101, 50), (1014, 106, 50),
  (1015, 101, 100),
  (1019, 102, 70), (1019, 103, 30),
  (1020, 107, 100),
  (1021, 102, 60), (1021, 104, 40),
  (2014, 201, 100),
  (2015, 201, 100),
  (2019, 202, 60), (2019, 203, 40),
  (2020, 202, 100),
  (2021, 202, 100),
  (3014, 301, 100),
  (3015, 301, 100),
  (3019, 302, 100),
  (3020, 302, 100),
  (3021, 302, 50), (3021, 303, 50);
