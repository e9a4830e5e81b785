-- Schema QUIRA_MAT: materials and their classification, warehouses and stock,
-- stock movements, suppliers and purchase orders, purchase requests, their
-- batches and attachments.

create schema quira_mat;

------------------------------------------------------------------------------
-- Sequences read by the purchase-request screens
------------------------------------------------------------------------------
create sequence quira_mat.sq_solicitacao_lote;          -- ID_SOLICITACAO_LOTE
create sequence quira_mat.sq_solicitacao_compra;        -- NUMERO_SOLICITACAO (all years and companies)
create sequence quira_mat.sq_solicitacao_compra_anexos; -- ID_SOLICITACAO_COMPRA_ANEXOS
-- Internal keys
create sequence quira_mat.sq_id_solicitacao_compra;
create sequence quira_mat.sq_historico_bloqueio_material;
create sequence quira_mat.sq_movimento_estoque;
create sequence quira_mat.sq_item_compra;
create sequence quira_mat.sq_endereco_almoxarifado;

------------------------------------------------------------------------------
-- Classification of materials
------------------------------------------------------------------------------
create table quira_mat.unidade_medida (
  codigo_unidade_medida varchar(6) not null,
  descricao             varchar(60) not null,
  constraint pk_unidade_medida primary key (codigo_unidade_medida)
);

create table quira_mat.familia (
  codigo_familia numeric not null,
  nome           varchar(60) not null,
  constraint pk_familia primary key (codigo_familia)
);

-- CODIGO_EMPENHO: default commitment of the group; CONTA_CONTABIL: number of its
-- stock account (used when QUIRA.CONFIG_QUIRA.UTILIZA_GRUPO_CONTAS = 0).
create table quira_mat.grupo (
  codigo_familia numeric not null,
  codigo_grupo   numeric not null,
  nome           varchar(60) not null,
  ativo          numeric(1) not null default 1,
  codigo_empenho numeric,
  conta_contabil numeric,
  constraint pk_grupo primary key (codigo_familia, codigo_grupo),
  constraint fk_grupo_familia foreign key (codigo_familia) references quira_mat.familia (codigo_familia),
  constraint fk_grupo_empenho foreign key (codigo_empenho) references quira_ger.empenho (codigo_empenho),
  constraint ck_grupo_ativo check (ativo in (0, 1))
);
-- A group is its (family, group) pair: without this the planner may count far fewer pairs
-- than there are, expect a lookup joined group by group to find a group's materials
-- again in its cache, and read the material lookup's "contains" index once per group
-- (0.3 s against 20 ms for a broad word at ERP scale), depending on the sample ANALYZE took.
create statistics quira_mat.st_grupo_chave (ndistinct) on codigo_familia, codigo_grupo from quira_mat.grupo;

-- Approval-authority rules by family and group (QUIRA_GER, loaded before).
alter table quira_ger.alcada_wf_grupo
  add constraint fk_alcada_wf_grupo_grupo foreign key (codigo_familia, codigo_grupo)
      references quira_mat.grupo (codigo_familia, codigo_grupo);

-- COMPRA 1: may be bought; CONFIRMA 1: requests wait for approval.
create table quira_mat.identificacao (
  codigo_identificacao numeric not null,
  descricao            varchar(60) not null,
  compra               numeric(1) not null default 1,
  confirma             numeric(1) not null default 0,
  constraint pk_identificacao primary key (codigo_identificacao),
  constraint ck_identificacao_compra check (compra in (0, 1)),
  constraint ck_identificacao_confirma check (confirma in (0, 1))
);

-- Users (logins, lower case) allowed to request purchases of a family and group.
create table quira_mat.grupo_usuario (
  codigo_familia  numeric not null,
  codigo_grupo    numeric not null,
  usuario         varchar(63) not null,
  solicita_compra numeric(1) not null default 0,
  constraint pk_grupo_usuario primary key (codigo_familia, codigo_grupo, usuario),
  constraint fk_grupo_usuario_grupo foreign key (codigo_familia, codigo_grupo)
      references quira_mat.grupo (codigo_familia, codigo_grupo) on delete cascade,
  constraint ck_grupo_usuario_solicita check (solicita_compra in (0, 1))
);
create index ix_grupo_usuario_usuario on quira_mat.grupo_usuario (usuario);

-- Commitments (and optionally the cost object) configured for a family and group.
create table quira_mat.grupo_objeto_empenho (
  codigo_familia      numeric not null,
  codigo_grupo        numeric not null,
  codigo_empenho      numeric not null,
  codigo_objeto_custo numeric,
  constraint pk_grupo_objeto_empenho primary key (codigo_familia, codigo_grupo, codigo_empenho),
  constraint fk_grupo_objeto_empenho_grupo foreign key (codigo_familia, codigo_grupo)
      references quira_mat.grupo (codigo_familia, codigo_grupo) on delete cascade,
  constraint fk_grupo_objeto_empenho_empenho foreign key (codigo_empenho) references quira_ger.empenho (codigo_empenho),
  constraint fk_grupo_objeto_empenho_oc foreign key (codigo_objeto_custo) references quira_ger.objeto_custo (codigo_objeto_custo)
);

-- Stock account of a family and group per company (UTILIZA_GRUPO_CONTAS = 1).
create table quira_mat.grupo_conta_contabil (
  codigo_familia numeric not null,
  codigo_grupo   numeric not null,
  codigo_empresa numeric not null,
  conta_estoque  numeric not null,
  constraint pk_grupo_conta_contabil primary key (codigo_familia, codigo_grupo, codigo_empresa),
  constraint fk_grupo_conta_contabil_grupo foreign key (codigo_familia, codigo_grupo)
      references quira_mat.grupo (codigo_familia, codigo_grupo) on delete cascade,
  constraint fk_grupo_conta_contabil_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_grupo_conta_contabil_conta foreign key (conta_estoque) references quira_fis.conta_contabil (codigo_conta_contabil)
);

-- Materials parameters per company.
create table quira_mat.parametro_materiais (
  codigo_empresa         numeric not null,
  ativar_alcadas_compras numeric(1) not null default 0,
  constraint pk_parametro_materiais primary key (codigo_empresa),
  constraint fk_parametro_materiais_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint ck_parametro_materiais_alcadas check (ativar_alcadas_compras in (0, 1))
);

------------------------------------------------------------------------------
-- Warehouses
------------------------------------------------------------------------------
create table quira_mat.almoxarifado (
  codigo_almoxarifado numeric not null,
  nome                varchar(60) not null,
  codigo_empresa      numeric not null,
  codigo_objeto_custo numeric,
  ativo               numeric(1) not null default 1,
  constraint pk_almoxarifado primary key (codigo_almoxarifado),
  constraint uk_almoxarifado_empresa unique (codigo_almoxarifado, codigo_empresa),
  constraint fk_almoxarifado_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_almoxarifado_objeto_custo foreign key (codigo_objeto_custo) references quira_ger.objeto_custo (codigo_objeto_custo),
  constraint ck_almoxarifado_ativo check (ativo in (0, 1))
);
create index ix_almoxarifado_empresa on quira_mat.almoxarifado (codigo_empresa);

create table quira_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric not null default nextval('quira_mat.sq_endereco_almoxarifado'),
  codigo_almoxarifado      numeric not null,
  descricao                varchar(60) not null,
  constraint pk_endereco_almoxarifado primary key (id_endereco_almoxarifado),
  constraint fk_endereco_almoxarifado_almox foreign key (codigo_almoxarifado)
      references quira_mat.almoxarifado (codigo_almoxarifado)
);
alter sequence quira_mat.sq_endereco_almoxarifado owned by quira_mat.endereco_almoxarifado.id_endereco_almoxarifado;
create index ix_endereco_almoxarifado_almox on quira_mat.endereco_almoxarifado (codigo_almoxarifado);

------------------------------------------------------------------------------
-- Materials
------------------------------------------------------------------------------
-- APLICACAO_DIRETA 1: direct-application material; TIPO_MATERIAL 'M' material,
-- 'S' service, others (e.g. 'P' fixed asset); DATA_VISTO null: not released for
-- purchase; SITUACAO 'B': blocked (when the material has no block history);
-- CODIGO_ALMOXARIFADO: default warehouse; LEAD_TIME in days; XYZ classification.
create table quira_mat.material (
  codigo_material       numeric not null,
  nome                  varchar(120) not null,
  codigo_familia        numeric not null,
  codigo_grupo          numeric not null,
  codigo_unidade_medida varchar(6) not null,
  codigo_almoxarifado   numeric,
  codigo_identificacao  numeric not null,
  aplicacao_direta      numeric(1) not null default 0,
  tipo_material         char(1) not null default 'M',
  data_visto            timestamp(0) without time zone,
  situacao              char(1) not null default 'A',
  lead_time             numeric,
  estoque_minimo        numeric,
  estoque_maximo        numeric,
  xyz                   char(1),
  constraint pk_material primary key (codigo_material),
  constraint fk_material_grupo foreign key (codigo_familia, codigo_grupo)
      references quira_mat.grupo (codigo_familia, codigo_grupo),
  constraint fk_material_unidade foreign key (codigo_unidade_medida)
      references quira_mat.unidade_medida (codigo_unidade_medida),
  constraint fk_material_almoxarifado foreign key (codigo_almoxarifado)
      references quira_mat.almoxarifado (codigo_almoxarifado),
  constraint fk_material_identificacao foreign key (codigo_identificacao)
      references quira_mat.identificacao (codigo_identificacao),
  constraint ck_material_aplicacao_direta check (aplicacao_direta in (0, 1)),
  constraint ck_material_situacao check (situacao in ('A', 'B')),
  constraint ck_material_lead_time check (lead_time >= 0),
  constraint ck_material_xyz check (xyz in ('X', 'Y', 'Z'))
);
create index ix_material_nome on quira_mat.material (nome);
-- "Contains" searches of the material lookup (upper(name) LIKE '%TEXT%'): trigram index.
create schema quira_trgm;
create extension pg_trgm with schema quira_trgm;
create index ix_material_nome_trgm on quira_mat.material using gin (upper(nome) quira_trgm.gin_trgm_ops);
create index ix_material_grupo on quira_mat.material (codigo_familia, codigo_grupo);
-- How many materials are stock materials (the lookups' "nvl(aplicacao_direta,0) = 0"):
-- without it the planner takes that condition for a rare one.
create statistics quira_mat.st_material_aplicacao_direta on (coalesce(aplicacao_direta, 0)) from quira_mat.material;

create table quira_mat.conversao_unidade (
  codigo_material          numeric not null,
  unidade_medida_conversao varchar(6) not null,
  fator_conversao          numeric not null default 1,
  unidade_default          numeric(1) not null default 0,
  constraint pk_conversao_unidade primary key (codigo_material, unidade_medida_conversao),
  constraint fk_conversao_unidade_material foreign key (codigo_material)
      references quira_mat.material (codigo_material) on delete cascade,
  constraint fk_conversao_unidade_unidade foreign key (unidade_medida_conversao)
      references quira_mat.unidade_medida (codigo_unidade_medida),
  constraint ck_conversao_unidade_default check (unidade_default in (0, 1)),
  constraint ck_conversao_unidade_fator check (fator_conversao > 0)
);
-- At most one default unit per material.
create unique index uk_conversao_unidade_default on quira_mat.conversao_unidade (codigo_material)
  where unidade_default = 1;

-- Block history: the row with the highest id is the current state ('B' blocked,
-- 'D' unblocked).
create table quira_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric not null default nextval('quira_mat.sq_historico_bloqueio_material'),
  codigo_material numeric not null,
  tipo            char(1) not null,
  data            timestamp(0) without time zone not null default localtimestamp(0),
  usuario         varchar(63) not null default session_user,
  motivo          varchar(200),
  constraint pk_historico_bloqueio_material primary key (id_historico_bloqueio_material),
  constraint fk_historico_bloqueio_material foreign key (codigo_material)
      references quira_mat.material (codigo_material) on delete cascade,
  constraint ck_historico_bloqueio_tipo check (tipo in ('B', 'D'))
);
alter sequence quira_mat.sq_historico_bloqueio_material owned by quira_mat.historico_bloqueio_material.id_historico_bloqueio_material;
create index ix_historico_bloqueio_material on quira_mat.historico_bloqueio_material (codigo_material, id_historico_bloqueio_material);
-- The latest entry by date and then key (the material lookup), one probe per material.
create index ix_historico_bloqueio_data on quira_mat.historico_bloqueio_material
  (codigo_material, data, id_historico_bloqueio_material) include (tipo);

-- Warehouses that stock a material, with per-warehouse limits.
create table quira_mat.estoque (
  codigo_material          numeric not null,
  codigo_almoxarifado      numeric not null,
  id_endereco_almoxarifado numeric,
  estoque_minimo           numeric,
  estoque_maximo           numeric,
  ativo                    numeric(1) not null default 1,
  constraint pk_estoque primary key (codigo_material, codigo_almoxarifado),
  constraint fk_estoque_material foreign key (codigo_material) references quira_mat.material (codigo_material),
  constraint fk_estoque_almoxarifado foreign key (codigo_almoxarifado) references quira_mat.almoxarifado (codigo_almoxarifado),
  constraint fk_estoque_endereco foreign key (id_endereco_almoxarifado)
      references quira_mat.endereco_almoxarifado (id_endereco_almoxarifado),
  constraint ck_estoque_ativo check (ativo in (0, 1))
);
create index ix_estoque_almoxarifado on quira_mat.estoque (codigo_almoxarifado, codigo_material);

-- Stock movements: 'E' entry (purchase receipt, initial balance) and 'S' issue
-- (consumption). CUSTO_UNITARIO is the purchase cost of an entry.
-- The running columns hold, after each movement in the order (DATA,
-- ID_MOVIMENTO_ESTOQUE), the stock on hand of the material in the warehouse
-- (SALDO_ALMOXARIFADO), in the company (SALDO_EMPRESA) and in every company
-- (SALDO_TOTAL), and the moving average cost in the company and in every company
-- (CUSTO_MEDIO_EMPRESA, CUSTO_MEDIO_TOTAL). The triggers of
-- services/quira_mat.sql keep them; nothing else writes them.
create table quira_mat.movimento_estoque (
  id_movimento_estoque numeric not null default nextval('quira_mat.sq_movimento_estoque'),
  codigo_empresa       numeric not null,
  codigo_almoxarifado  numeric not null,
  codigo_material      numeric not null,
  data                 timestamp(0) without time zone not null,
  tipo_movimento       char(1) not null,
  quantidade           numeric(15, 4) not null,
  custo_unitario       numeric(15, 4),
  documento            varchar(60),
  historico            varchar(200),
  saldo_almoxarifado   numeric,
  saldo_empresa        numeric,
  custo_medio_empresa  numeric,
  saldo_total          numeric,
  custo_medio_total    numeric,
  constraint pk_movimento_estoque primary key (id_movimento_estoque),
  constraint fk_movimento_estoque_almox foreign key (codigo_almoxarifado, codigo_empresa)
      references quira_mat.almoxarifado (codigo_almoxarifado, codigo_empresa),
  constraint fk_movimento_estoque_material foreign key (codigo_material) references quira_mat.material (codigo_material),
  constraint ck_movimento_estoque_tipo check (tipo_movimento in ('E', 'S')),
  constraint ck_movimento_estoque_quantidade check (quantidade > 0),
  constraint ck_movimento_estoque_custo check (custo_unitario >= 0)
);
alter sequence quira_mat.sq_movimento_estoque owned by quira_mat.movimento_estoque.id_movimento_estoque;
-- One index per running series, in its order: the latest movement up to a moment
-- gives the stock or the average cost in one probe, and a period's issues are one
-- range read from the index alone.
create index ix_movimento_estoque_almox on quira_mat.movimento_estoque
  (codigo_material, codigo_almoxarifado, data, id_movimento_estoque) include (saldo_almoxarifado);
create index ix_movimento_estoque_empresa on quira_mat.movimento_estoque
  (codigo_material, codigo_empresa, data, id_movimento_estoque) include (tipo_movimento, quantidade, custo_medio_empresa);
create index ix_movimento_estoque_material on quira_mat.movimento_estoque
  (codigo_material, data, id_movimento_estoque) include (tipo_movimento, quantidade, custo_medio_total);

------------------------------------------------------------------------------
-- Suppliers and purchase orders
------------------------------------------------------------------------------
create table quira_mat.fornecedor (
  codigo_fornecedor numeric not null,
  razao_social      varchar(100) not null,
  cnpj              varchar(18),
  constraint pk_fornecedor primary key (codigo_fornecedor)
);

-- SITUACAO 'A' open (items may still be received), 'E' closed, 'C' cancelled.
create table quira_mat.ordem_compra (
  ano_ordem_compra    numeric(4) not null,
  numero_ordem_compra numeric not null,
  codigo_empresa      numeric not null,
  codigo_fornecedor   numeric not null,
  data_emissao        timestamp(0) without time zone not null,
  previsao_entrega    timestamp(0) without time zone,
  situacao            char(1) not null default 'A',
  constraint pk_ordem_compra primary key (ano_ordem_compra, numero_ordem_compra),
  constraint fk_ordem_compra_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_ordem_compra_fornecedor foreign key (codigo_fornecedor) references quira_mat.fornecedor (codigo_fornecedor),
  constraint ck_ordem_compra_situacao check (situacao in ('A', 'E', 'C'))
);
create index ix_ordem_compra_empresa on quira_mat.ordem_compra (codigo_empresa, data_emissao);
-- Open orders (pending quantities of the stock panel).
create index ix_ordem_compra_aberta on quira_mat.ordem_compra (codigo_empresa) where situacao = 'A';

create table quira_mat.item_ordem_compra (
  id_item_compra        numeric not null default nextval('quira_mat.sq_item_compra'),
  ano_ordem_compra      numeric(4) not null,
  numero_ordem_compra   numeric not null,
  item                  numeric not null,
  codigo_material       numeric not null,
  codigo_unidade_medida varchar(6),
  quantidade            numeric(15, 4) not null,
  quantidade_recebida   numeric(15, 4) not null default 0,
  valor_unitario        numeric(15, 4) not null,
  constraint pk_item_ordem_compra primary key (id_item_compra),
  constraint uk_item_ordem_compra_item unique (ano_ordem_compra, numero_ordem_compra, item),
  constraint fk_item_ordem_compra_ordem foreign key (ano_ordem_compra, numero_ordem_compra)
      references quira_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) on delete cascade,
  constraint fk_item_ordem_compra_material foreign key (codigo_material) references quira_mat.material (codigo_material),
  constraint fk_item_ordem_compra_unidade foreign key (codigo_unidade_medida)
      references quira_mat.unidade_medida (codigo_unidade_medida),
  constraint ck_item_ordem_compra_quantidade check (quantidade > 0),
  constraint ck_item_ordem_compra_recebida check (quantidade_recebida >= 0),
  constraint ck_item_ordem_compra_valor check (valor_unitario >= 0)
);
alter sequence quira_mat.sq_item_compra owned by quira_mat.item_ordem_compra.id_item_compra;
-- A material's order items with what the stock panel reads of them.
create index ix_item_ordem_compra_material on quira_mat.item_ordem_compra (codigo_material)
  include (ano_ordem_compra, numero_ordem_compra, item, quantidade, quantidade_recebida, valor_unitario);
-- A material's order items still to be received (pkg_ordem_compra.quantidade_pendente):
-- a few per material, where the items of its whole history are thousands.
create index ix_item_ordem_compra_a_receber on quira_mat.item_ordem_compra (codigo_material)
  include (ano_ordem_compra, numero_ordem_compra, quantidade, quantidade_recebida)
  where quantidade > quantidade_recebida;

------------------------------------------------------------------------------
-- Batches of purchase requests
------------------------------------------------------------------------------
create table quira_mat.solicitacao_lote (
  id_solicitacao_lote      numeric not null default nextval('quira_mat.sq_solicitacao_lote'),
  codigo_empresa           numeric not null,
  data_solicitacao         timestamp(0) without time zone not null,
  descricao                varchar(200) not null,
  data_criacao             timestamp(0) without time zone,
  usuario_criacao          varchar(63),
  origem                   char(1) not null default 'L',
  tipo                     numeric(1) not null default 1,
  codigo_almoxarifado      numeric,
  codigo_funcionario       numeric,
  sequencial_ordem_servico numeric,
  prioridade               numeric(1) not null default 0,
  uso_interno              text,
  data_fechamento          timestamp(0) without time zone,
  usuario_fechamento       varchar(63),
  relatorio_aprovacao      bytea,
  versao_registro          integer not null default 1,
  constraint pk_solicitacao_lote primary key (id_solicitacao_lote),
  constraint fk_solicitacao_lote_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_solicitacao_lote_almoxarifado foreign key (codigo_almoxarifado)
      references quira_mat.almoxarifado (codigo_almoxarifado),
  constraint fk_solicitacao_lote_funcionario foreign key (codigo_funcionario)
      references quira_rh.funcionario (codigo_funcionario),
  constraint fk_solicitacao_lote_ordem_servico foreign key (sequencial_ordem_servico)
      references quira_man.ordem_servico (sequencial_ordem_servico),
  constraint ck_solicitacao_lote_descricao check (btrim(descricao) <> ''),
  constraint ck_solicitacao_lote_origem check (origem in ('P', 'C', 'L')),
  constraint ck_solicitacao_lote_tipo check (tipo in (1, 2)),
  constraint ck_solicitacao_lote_prioridade check (prioridade in (0, 1)),
  -- the memo's limit on the batch screen (the text is copied into the batch's requests)
  constraint ck_solicitacao_lote_uso_interno check (char_length(uso_interno) <= 250)
);
alter sequence quira_mat.sq_solicitacao_lote owned by quira_mat.solicitacao_lote.id_solicitacao_lote;
create index ix_solicitacao_lote_empresa_data on quira_mat.solicitacao_lote (codigo_empresa, data_solicitacao);
create trigger tg_solicitacao_lote_versao before insert or update on quira_mat.solicitacao_lote
  for each row execute function quira.versao_registro();
create index ix_solicitacao_lote_data on quira_mat.solicitacao_lote (data_solicitacao);
-- The batch list's order over the batches, with what it filters them by (company and
-- date) read from the index alone.
create index ix_solicitacao_lote_ordem on quira_mat.solicitacao_lote (id_solicitacao_lote)
  include (codigo_empresa, data_solicitacao);

------------------------------------------------------------------------------
-- Purchase requests
------------------------------------------------------------------------------
-- APROVADO 'P' awaiting approval, 'S' approved, 'N' rejected, null no code yet.
-- ORIGEM 'P' standard screen, 'C' purchase console, 'L' batch.
-- ORDEM_COMPRA > 0 once bought; NUMERO_PROCESSO null or 0: no purchase process.
create table quira_mat.solicitacao_compra (
  id_solicitacao_compra         numeric not null default nextval('quira_mat.sq_id_solicitacao_compra'),
  ano_solicitacao               numeric(4) not null default extract(year from localtimestamp),
  numero_solicitacao            numeric not null default nextval('quira_mat.sq_solicitacao_compra'),
  codigo_empresa                numeric not null,
  codigo_material               numeric not null,
  quantidade                    numeric(15, 4) not null,
  codigo_unidade_medida         varchar(6),
  marca                         varchar(60),
  observacao                    text,
  data                          timestamp(0) without time zone not null,
  previsao_entrega              timestamp(0) without time zone,
  tipo                          numeric(1) not null default 1,
  forma                         numeric(1),
  origem                        char(1) not null default 'P',
  prioridade                    numeric(1) not null default 0,
  uso_interno                   text,
  codigo_funcionario            numeric,
  codigo_almoxarifado           numeric,
  sequencial_ordem_servico      numeric,
  id_solicitacao_lote           numeric,
  codigo_objeto_custo_orcamento numeric,
  codigo_objeto_custo           numeric,
  codigo_empenho                numeric,
  aprovado                      char(1),
  data_aprovacao                timestamp(0) without time zone,
  autorizante                   varchar(63),
  codigo_usuario                numeric,
  ano_processo                  numeric(4),
  numero_processo               numeric,
  ordem_compra                  numeric not null default 0,
  data_baixa                    timestamp(0) without time zone,
  id_item_compra                numeric,
  versao_registro               integer not null default 1,
  constraint pk_solicitacao_compra primary key (id_solicitacao_compra),
  constraint uk_solicitacao_compra_numero unique (ano_solicitacao, numero_solicitacao),
  constraint fk_solicitacao_compra_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_solicitacao_compra_material foreign key (codigo_material) references quira_mat.material (codigo_material),
  constraint fk_solicitacao_compra_unidade foreign key (codigo_unidade_medida)
      references quira_mat.unidade_medida (codigo_unidade_medida),
  constraint fk_solicitacao_compra_funcionario foreign key (codigo_funcionario)
      references quira_rh.funcionario (codigo_funcionario),
  constraint fk_solicitacao_compra_almoxarifado foreign key (codigo_almoxarifado)
      references quira_mat.almoxarifado (codigo_almoxarifado),
  constraint fk_solicitacao_compra_ordem_servico foreign key (sequencial_ordem_servico)
      references quira_man.ordem_servico (sequencial_ordem_servico),
  constraint fk_solicitacao_compra_lote foreign key (id_solicitacao_lote)
      references quira_mat.solicitacao_lote (id_solicitacao_lote),
  constraint fk_solicitacao_compra_oc_orcamento foreign key (codigo_objeto_custo_orcamento)
      references quira_ger.objeto_custo (codigo_objeto_custo),
  constraint fk_solicitacao_compra_objeto_custo foreign key (codigo_objeto_custo)
      references quira_ger.objeto_custo (codigo_objeto_custo),
  constraint ck_solicitacao_compra_quantidade check (quantidade > 0 and quantidade <> 'NaN'),
  constraint ck_solicitacao_compra_tipo check (tipo in (1, 2)),
  constraint ck_solicitacao_compra_origem check (origem in ('P', 'C', 'L')),
  constraint ck_solicitacao_compra_prioridade check (prioridade in (0, 1)),
  constraint ck_solicitacao_compra_aprovado check (aprovado in ('P', 'S', 'N')),
  -- the limits of the entry screen's memos
  constraint ck_solicitacao_compra_observacao check (char_length(observacao) <= 1024),
  constraint ck_solicitacao_compra_uso_interno check (char_length(uso_interno) <= 250)
);
alter sequence quira_mat.sq_id_solicitacao_compra owned by quira_mat.solicitacao_compra.id_solicitacao_compra;
-- A batch's requests in key order with what the batch list reads of its first request
-- and what the batch's kept summary is computed from, from the index alone.
create index ix_solicitacao_compra_lote on quira_mat.solicitacao_compra (id_solicitacao_lote, id_solicitacao_compra)
  include (codigo_material, aprovado, ordem_compra, data_baixa, numero_processo, data_aprovacao, autorizante)
  where id_solicitacao_lote is not null;
-- The requests made outside batches by date: the batch list's sorted statement reads
-- only the period it shows, and the list counts the period's rows through it.
create index ix_solicitacao_compra_fora_lote on quira_mat.solicitacao_compra (data, codigo_empresa)
  where id_solicitacao_lote is null;
-- The batch list's order over the requests made outside batches (number, then key),
-- with every column it filters them by, so that it walks them in its order from the
-- index alone.
create index ix_solicitacao_compra_fora_lote_ordem on quira_mat.solicitacao_compra (numero_solicitacao, id_solicitacao_compra)
  include (codigo_empresa, data, origem, aprovado, data_aprovacao, numero_processo, ordem_compra, data_baixa)
  where id_solicitacao_lote is null;
create index ix_solicitacao_compra_empresa_data on quira_mat.solicitacao_compra (codigo_empresa, data);
create index ix_solicitacao_compra_data on quira_mat.solicitacao_compra (data);
create index ix_solicitacao_compra_material on quira_mat.solicitacao_compra (codigo_material, codigo_empresa);
-- Requests still open for a material (approved or awaiting approval, not taken up
-- by a purchase item): the stock panel's pending quantity, the pending view and the
-- pending quantities of a batch's closing report (v_solicitacao_pendente).
create index ix_solicitacao_compra_pendente on quira_mat.solicitacao_compra (codigo_material, codigo_empresa, data)
  include (codigo_almoxarifado, quantidade, data_baixa, ordem_compra, ano_processo, numero_processo,
           ano_solicitacao, numero_solicitacao)
  where aprovado in ('S', 'P') and id_item_compra is null;
create index ix_solicitacao_compra_processo on quira_mat.solicitacao_compra (ano_processo, numero_processo);
create trigger tg_solicitacao_compra_versao before insert or update on quira_mat.solicitacao_compra
  for each row execute function quira.versao_registro();

------------------------------------------------------------------------------
-- Attachments of a request (by its business key)
------------------------------------------------------------------------------
create table quira_mat.solicitacao_compra_anexos (
  id_solicitacao_compra_anexos numeric not null default nextval('quira_mat.sq_solicitacao_compra_anexos'),
  ano_solicitacao              numeric(4) not null,
  numero_solicitacao           numeric not null,
  nome_arquivo                 varchar(255) not null,
  observacao                   text,
  anexo                        bytea,
  enviar_fornecedor            numeric(1) not null default 1,
  usuario                      varchar(63),
  data                         timestamp(0) without time zone,
  versao_registro              integer not null default 1,
  constraint pk_solicitacao_compra_anexos primary key (id_solicitacao_compra_anexos),
  constraint fk_solicitacao_compra_anexos_solicitacao foreign key (ano_solicitacao, numero_solicitacao)
      references quira_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao)
      on update cascade on delete cascade,
  constraint ck_solicitacao_compra_anexos_enviar check (enviar_fornecedor in (0, 1))
);
alter sequence quira_mat.sq_solicitacao_compra_anexos owned by quira_mat.solicitacao_compra_anexos.id_solicitacao_compra_anexos;
create index ix_solicitacao_compra_anexos_solicitacao on quira_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao);
create trigger tg_solicitacao_compra_anexos_versao before insert or update on quira_mat.solicitacao_compra_anexos
  for each row execute function quira.versao_registro();

------------------------------------------------------------------------------
-- Views
------------------------------------------------------------------------------
-- Warehouses with their cost object.
create view quira_mat.v_almoxarifado as
select a.codigo_almoxarifado,
       a.nome,
       a.codigo_empresa,
       a.codigo_objeto_custo,
       oc.descricao as descricao_objeto_custo,
       a.ativo
  from quira_mat.almoxarifado a
  left join quira_ger.objeto_custo oc on oc.codigo_objeto_custo = a.codigo_objeto_custo;

-- Requests with the names the screens show: every column of the table, then
-- the material, its unit, family and group, and the service order.
create view quira_mat.v_solicitacao_compra_usuario as
select s.*,
       m.nome                     as material,
       um.descricao               as unidade_medida,
       m.codigo_familia,
       f.nome                     as familia,
       m.codigo_grupo,
       g.nome                     as grupo,
       os.descricao_ordem_servico
  from quira_mat.solicitacao_compra s
  left join quira_mat.material m on m.codigo_material = s.codigo_material
  left join quira_mat.unidade_medida um
         on um.codigo_unidade_medida = coalesce(s.codigo_unidade_medida, m.codigo_unidade_medida)
  left join quira_mat.familia f on f.codigo_familia = m.codigo_familia
  left join quira_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
  left join quira_man.ordem_servico os on os.sequencial_ordem_servico = s.sequencial_ordem_servico;

-- The same columns; the batch list reads single requests made outside batches through it.
create view quira_mat.v_solicitacao_compra_aberto as
select v.*
  from quira_mat.v_solicitacao_compra_usuario v;

-- The requests still pending for purchasing: approved or awaiting approval, not
-- taken up by a purchase item, not written off, not bought and without a purchase
-- order for their process. The one definition of the rule: the pending quantities
-- of pkg_solicitacao_compra and the batch's closing report read it.
create view quira_mat.v_solicitacao_pendente as
select s.*
  from quira_mat.solicitacao_compra s
 where s.aprovado in ('S', 'P')
   and s.id_item_compra is null
   and s.data_baixa is null
   and coalesce(s.ordem_compra, 0) = 0
   and not exists (select 1
                     from quira_mat.ordem_compra o
                    where o.ano_ordem_compra = s.ano_processo
                      and o.numero_ordem_compra = s.numero_processo);

------------------------------------------------------------------------------
-- The batch list's summary of each batch, kept by the database
------------------------------------------------------------------------------
-- What the batch list shows of a batch's requests, kept current by the triggers of
-- SOLICITACAO_COMPRA and MATERIAL (services/quira_mat.sql), so that the list reads a
-- row or two per batch instead of every request of every batch of the period. Users
-- only read it; the triggers write it with the owner's rights.
--
-- The materials' text of a batch (its requests in key order, as the list shows it).
-- The row is also what two sessions changing requests of the same batch take turns
-- on: it exists from the batch's first request on, and goes with the batch.
create table quira_mat.resumo_solicitacao_lote (
  id_solicitacao_lote numeric not null,
  materiais           text,
  constraint pk_resumo_solicitacao_lote primary key (id_solicitacao_lote),
  constraint fk_resumo_solicitacao_lote_lote foreign key (id_solicitacao_lote)
      references quira_mat.solicitacao_lote (id_solicitacao_lote) on delete cascade
);
-- How many of a batch's requests are in each state that the situation rules tell apart:
-- APROVADO as it is, NUMERO_PROCESSO 1 with a purchase process and 0 without, ORDEM_COMPRA
-- the sign of the request's order, DATA_BAIXA the latest write-off (null: not written
-- off). The list counts the batch's situations over these rows with the same conditions
-- as over the requests themselves, weighted by QUANTIDADE.
create table quira_mat.resumo_solicitacao_lote_situacao (
  id_solicitacao_lote numeric not null,
  aprovado            char(1),
  numero_processo     numeric not null,
  ordem_compra        numeric not null,
  data_baixa          timestamp(0) without time zone,
  quantidade          integer not null,
  constraint fk_resumo_solicitacao_lote_situacao_lote foreign key (id_solicitacao_lote)
      references quira_mat.resumo_solicitacao_lote (id_solicitacao_lote) on delete cascade
);
create index ix_resumo_solicitacao_lote_situacao on quira_mat.resumo_solicitacao_lote_situacao (id_solicitacao_lote)
  include (aprovado, numero_processo, ordem_compra, data_baixa, quantidade);

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira_mat to quira_user;
grant select, insert, update, delete on all tables in schema quira_mat to quira_user;
grant usage, select on all sequences in schema quira_mat to quira_user;
revoke insert, update, delete on quira_mat.v_almoxarifado, quira_mat.v_solicitacao_compra_usuario,
       quira_mat.v_solicitacao_compra_aberto, quira_mat.v_solicitacao_pendente from quira_user;
revoke insert, update, delete on quira_mat.resumo_solicitacao_lote, quira_mat.resumo_solicitacao_lote_situacao
  from quira_user;
