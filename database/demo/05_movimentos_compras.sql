-- Demo data: stock movements of the last six months, suppliers and purchase orders.
--
-- For every stocked material and warehouse below (issue base B, cost C): an
-- initial balance of 30*B 180 days ago, a purchase of 22*B every 30 days (150 to
-- 30 days ago, cost rising 1% each time), and an issue every third day from 178
-- days ago to yesterday of B, 2*B or 3*B in turn. No movement falls on the day
-- of the load, so the figures do not change during the day.

with base (codigo_material, codigo_almoxarifado, b, custo) as (
  values (1001, 2, 20, 0.85), (1001, 10, 10, 0.90), (1001, 20, 5, 0.88),
         (1002, 2, 1, 42.90), (1002, 10, 1, 43.50),
         (1003, 2, 6, 18.75), (1003, 20, 3, 19.20),
         (1004, 3, 4, 12.40), (1004, 10, 2, 12.80), (1004, 20, 3, 13.10),
         (1005, 1, 3, 27.90), (1005, 4, 1, 28.50), (1005, 10, 2, 28.10), (1005, 20, 1, 29.00),
         (1006, 1, 1, 24.60), (1006, 10, 1, 25.10),
         (1007, 2, 1, 38.50),
         (1008, 3, 1, 45.00),
         (1009, 1, 1, 39.90),
         (3001, 2, 1, 310.00), (3002, 2, 1, 55.00), (3003, 2, 1, 12.50),
         (3005, 2, 10, 6.80), (3009, 2, 1, 150.00)
),
movimento (codigo_material, codigo_almoxarifado, dias, tipo_movimento, quantidade, custo_unitario, documento, historico) as (
  select b.codigo_material, b.codigo_almoxarifado, 180, 'E', 30 * b.b, round(b.custo * 0.95, 4),
         'IMPLANTAÇÃO', 'Saldo inicial de implantação do estoque'
    from base b
  union all
  select b.codigo_material, b.codigo_almoxarifado, k.dias, 'E', 22 * b.b,
         round(b.custo * (1 + 0.01 * (6 - k.dias / 30)), 4),
         'NF ' || (40000 + b.codigo_material % 1000 * 10 + k.dias / 30), 'Recebimento de compra'
    from base b
   cross join (values (150), (120), (90), (60), (30)) as k (dias)
  union all
  select b.codigo_material, b.codigo_almoxarifado, d.dias, 'S', b.b * (1 + (d.dias / 3) % 3), null,
         'REQ ' || lpad((200000 - d.dias * 10 - b.codigo_almoxarifado)::text, 6, '0'), 'Requisição de material para consumo'
    from base b
   cross join generate_series(1, 178, 3) as d (dias)
)
insert into quira_mat.movimento_estoque
       (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento, quantidade,
        custo_unitario, documento, historico)
select a.codigo_empresa, m.codigo_almoxarifado, m.codigo_material, current_date - m.dias,
       m.tipo_movimento, m.quantidade, m.custo_unitario, m.documento, m.historico
  from movimento m
  join quira_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado
 order by current_date - m.dias, m.tipo_movimento, m.codigo_material, m.codigo_almoxarifado;

insert into quira_mat.fornecedor (codigo_fornecedor, razao_social, cnpj) values
  (1, 'ROLAMENTOS PAULISTA LTDA',               '45.678.901/0001-23'),
  (2, 'FIXADORES BRASIL INDÚSTRIA E COMÉRCIO',  '56.789.012/0001-34'),
  (3, 'LUBRIMAX DISTRIBUIDORA DE LUBRIFICANTES', '67.890.123/0001-45'),
  (4, 'PAPELARIA CENTRAL LTDA',                 '78.901.234/0001-56'),
  (5, 'EPI SAFETY COMÉRCIO DE EQUIPAMENTOS',    '89.012.345/0001-67'),
  (6, 'USINAGEM PRECISA LTDA ME',               '90.123.456/0001-78');

-- Purchase orders: 'E' received, 'A' open (pending quantities), 'C' cancelled.
with ordem (numero, dias, codigo_empresa, codigo_fornecedor, situacao) as (
  values (5001, 100, 1, 2, 'E'),
         (5002, 60,  1, 1, 'E'),
         (5003, 15,  1, 1, 'A'),
         (5004, 8,   1, 5, 'A'),
         (5005, 20,  2, 2, 'A'),
         (5006, 5,   1, 3, 'C'),
         (5007, 3,   1, 6, 'A'),
         (5008, 30,  3, 5, 'A'),
         (5009, 45,  1, 2, 'E')
)
insert into quira_mat.ordem_compra
       (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, data_emissao, previsao_entrega, situacao)
select extract(year from current_date - o.dias), o.numero, o.codigo_empresa, o.codigo_fornecedor,
       current_date - o.dias + time '10:00', current_date - o.dias + 15, o.situacao
  from ordem o;

with item (id_item_compra, numero, item, codigo_material, codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario) as (
  values (1,  5001, 1, 1001, 'PC',  1000, 1000, 0.85),
         (2,  5001, 2, 1007, 'PC',  20,   20,   38.50),
         (3,  5002, 1, 1002, 'PC',  30,   30,   42.90),
         (4,  5002, 2, 1003, 'L',   200,  200,  18.75),
         (5,  5003, 1, 1001, 'PC',  800,  300,  0.92),
         (6,  5003, 2, 1002, 'PC',  20,   0,    44.10),
         (7,  5004, 1, 1005, 'RM',  50,   0,    27.90),
         (8,  5004, 2, 1004, 'PAR', 100,  40,   12.40),
         (9,  5005, 1, 1001, 'PC',  500,  0,    0.95),
         (10, 5006, 1, 1003, 'L',   100,  0,    25.00),
         (11, 5007, 1, 2001, 'SV',  1,    0,    1850.00),
         (12, 5007, 2, 2002, 'GL',  10,   0,    189.90),
         (13, 5008, 1, 1004, 'PAR', 60,   0,    13.10),
         (14, 5009, 1, 1001, 'PC',  200,  200,  0.88)
)
insert into quira_mat.item_ordem_compra
       (id_item_compra, ano_ordem_compra, numero_ordem_compra, item, codigo_material, codigo_unidade_medida,
        quantidade, quantidade_recebida, valor_unitario)
select i.id_item_compra, o.ano_ordem_compra, o.numero_ordem_compra, i.item, i.codigo_material,
       i.codigo_unidade_medida, i.quantidade, i.quantidade_recebida, i.valor_unitario
  from item i
  join quira_mat.ordem_compra o on o.numero_ordem_compra = i.numero;
