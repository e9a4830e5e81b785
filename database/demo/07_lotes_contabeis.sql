-- Demo data: accounting batches waiting for the on-line accounting.
--
--   900001  company 1, pending, consistent: can be accounted
--           (update quira_fis.lote_contabil set situacao = 'C' where chave = 900001)
--   900002  company 1, pending, inconsistent: unbalanced, an entry on a summary
--           account, an unknown account and entries without the cost object
--           their accounts require. Accounting it fails with "CTB_ONLINE".
--   900003  company 2, pending, inconsistent: a cost object on an account that
--           admits none, an inactive cost object, one outside the apportionment
--   900004  company 1, already accounted (entered pending, then accounted)

insert into quira_fis.lote_contabil
       (chave, codigo_empresa, data, especie, documento, situacao, data_contabilizacao, usuario_contabilizacao) values
  (900001, 1, current_date - 2 + time '10:15', 'REQUISIÇÃO DE MATERIAL', 'REQ 000123', 'P', null, null),
  (900002, 1, current_date - 1 + time '14:40', 'NF DE ENTRADA', 'NF 45.871 - FIXADORES BRASIL', 'P', null, null),
  (900003, 2, current_date - 3 + time '09:05', 'REQUISIÇÃO DE MATERIAL', 'REQ 000987', 'P', null, null),
  (900004, 1, current_date - 30 + time '11:00', 'NF DE ENTRADA', 'NF 44.102 - ROLAMENTOS PAULISTA', 'P', null, null);

insert into quira_fis.lancamento_contabil (chave, sequencia, conta, natureza, valor, codigo_objeto_custo, historico) values
  (900001, 1, 310201, 'D', 450.00,  102,  'Consumo de óleo hidráulico - OS 2 compressor CP-01'),
  (900001, 2, 110401, 'C', 450.00,  null, 'Baixa do estoque de materiais de manutenção - REQ 000123'),
  (900002, 1, 110401, 'D', 1250.00, null, 'Entrada de parafusos sextavados M10 x 40 zincados conforme NF 45.871, pedido de compra 5003, recebimento parcial de 300 peças no almoxarifado de manutenção'),
  (900002, 2, 310101, 'D', 320.50,  null, 'Material de escritório adquirido junto com a NF 45.871 para o setor administrativo, sem indicação de centro de custo pelo requisitante'),
  (900002, 3, 3102,   'D', 80.00,   null, 'Frete rateado sobre a NF 45.871'),
  (900002, 4, 310203, 'D', 45.00,   null, 'Luvas de vaqueta entregues na mesma nota'),
  (900002, 5, 219999, 'C', 1600.00, null, 'Fornecedor Fixadores Brasil Indústria e Comércio - NF 45.871'),
  (900003, 1, 310103, 'D', 210.00,  201,  'Serviço de limpeza técnica da injetora INJ-07'),
  (900003, 2, 310202, 'D', 95.00,   199,  'Peças de reposição da injetora INJ-07'),
  (900003, 3, 310202, 'D', 60.00,   201,  'Anel de vedação da injetora INJ-07'),
  (900003, 4, 110402, 'C', 365.00,  null, 'Baixa do estoque - REQ 000987'),
  (900004, 1, 110401, 'D', 1287.00, null, 'Entrada de rolamentos 6205 conforme NF 44.102'),
  (900004, 2, 210101, 'C', 1287.00, null, 'Rolamentos Paulista Ltda - NF 44.102');

-- Accounted through the on-line accounting, which checks the batch.
update quira_fis.lote_contabil
   set situacao = 'C',
       data_contabilizacao = current_date - 30 + time '11:05',
       usuario_contabilizacao = 'ana'
 where chave = 900004;
