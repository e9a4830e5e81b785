-- Demo data: employees (some linked to the demo logins), the cost objects they
-- may charge, and maintenance service orders.

insert into quira_rh.funcionario
       (codigo_funcionario, nome, username, codigo_objeto_custo, alterar_empenho_solicit_compra, codigo_empresa, cargo) values
  (1, 'ANA PAULA FERREIRA',    'ana',     101,  1, 1, 'Compradora'),
  (2, 'BRUNO HENRIQUE SOUZA',  'bruno',   102,  0, 1, 'Supervisor de Manutenção'),
  (3, 'CARLA MENEZES LIMA',    'carla',   104,  1, 1, 'Analista de Produção'),
  (4, 'EDUARDO TAVARES ROCHA', 'eduardo', null, 1, 1, 'Técnico de Segurança do Trabalho'),
  (5, 'JOSÉ CARLOS PEREIRA',   null,      102,  0, 1, 'Mecânico de Manutenção'),
  (6, 'MARTA RIBEIRO ALVES',   null,      105,  0, 1, 'Almoxarife'),
  (7, 'RAFAEL NUNES COSTA',    null,      201,  1, 2, 'Comprador'),
  (8, 'LUCIANA PRADO MARTINS', null,      302,  1, 3, 'Coordenadora de Campo'),
  (9, 'PAULO SÉRGIO VIEIRA',   null,      401,  0, 4, 'Encarregado de Operações');

-- Cost objects each employee may charge besides the own one (199 is inactive).
insert into quira_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) values
  (1, 102), (1, 103), (1, 104), (1, 105), (1, 106), (1, 107), (1, 199), (1, 201), (1, 301),
  (2, 103), (2, 107),
  (3, 105),
  (4, 107),
  (7, 202), (7, 203),
  (8, 301), (8, 303);

-- Service orders: open (both closing dates null), pre-closed and closed.
insert into quira_man.ordem_servico
       (sequencial_ordem_servico, codigo_empresa, data_abertura, descricao_ordem_servico, equipamento,
        codigo_funcionario, data_pre_encerramento, data_encerramento) values
  (1, 1, current_date - 12 + time '07:30', 'TROCA DE ROLAMENTOS DA PRENSA EXCÊNTRICA PE-03', 'PRENSA EXCÊNTRICA PE-03', 5, null, null),
  (2, 1, current_date - 40 + time '08:15', 'MANUTENÇÃO PREVENTIVA DO COMPRESSOR CP-01', 'COMPRESSOR CP-01', 5, current_date - 5 + time '16:00', null),
  (3, 1, current_date - 90 + time '09:00', 'REFORMA DO PAINEL ELÉTRICO QGBT', 'QGBT PRINCIPAL', 2, current_date - 60 + time '17:00', current_date - 58 + time '10:00'),
  (4, 1, current_date - 6 + time '13:45', 'PINTURA DA ESTRUTURA METÁLICA DO GALPÃO 2', 'GALPÃO 2', 2, null, null),
  (5, 2, current_date - 9 + time '10:20', 'REVISÃO GERAL DA INJETORA INJ-07', 'INJETORA INJ-07', 7, null, null),
  (6, 3, current_date - 4 + time '08:00', 'MANUTENÇÃO CORRETIVA DA BOMBA CENTRÍFUGA B-12', 'BOMBA B-12', 8, null, null),
  (7, 1, current_date - 3 + time '14:10', 'USINAGEM DO EIXO DO REDUTOR R-5', 'REDUTOR R-5', 5, null, null),
  (8, 4, current_date - 2 + time '09:30', 'AJUSTE DA LINHA DE EMBALAGEM', 'LINHA DE EMBALAGEM 1', 9, null, null);
