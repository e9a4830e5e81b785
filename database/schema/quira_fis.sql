-- Schema QUIRA_FIS: companies and branches, chart of accounts, accounting batches
-- and the inconsistencies found by the on-line accounting.

create schema quira_fis;

create sequence quira_fis.sq_lote_contabil;
create sequence quira_fis.sq_lancamento_contabil;
create sequence quira_fis.sq_inconsistencia_contabilizacao;

------------------------------------------------------------------------------
-- Companies and branches
------------------------------------------------------------------------------
create table quira_fis.empresa (
  codigo_empresa numeric not null,
  razao_social   varchar(100) not null,
  nome_fantasia  varchar(60),
  cnpj           varchar(18),
  cidade         varchar(60),
  uf             char(2),
  logotipo       bytea,
  ativo          numeric(1) not null default 1,
  constraint pk_empresa primary key (codigo_empresa),
  constraint uk_empresa_cnpj unique (cnpj),
  constraint ck_empresa_ativo check (ativo in (0, 1))
);
comment on column quira_fis.empresa.logotipo is 'Logotipo da empresa (bitmap do Windows).';

-- CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA; the branch uses the
-- chart of accounts of the company it belongs to.
create table quira_fis.filial (
  codigo_empresa        numeric not null,
  codigo_empresa_filial numeric not null,
  constraint pk_filial primary key (codigo_empresa, codigo_empresa_filial),
  constraint fk_filial_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_filial_empresa_filial foreign key (codigo_empresa_filial) references quira_fis.empresa (codigo_empresa)
);
create index ix_filial_empresa_filial on quira_fis.filial (codigo_empresa_filial);

-- Users' companies (the tables live in QUIRA, loaded before this schema).
alter table quira.usuario
  add constraint fk_usuario_empresa_padrao foreign key (codigo_empresa_padrao)
      references quira_fis.empresa (codigo_empresa);
alter table quira.usuario_empresa
  add constraint fk_usuario_empresa_empresa foreign key (codigo_empresa)
      references quira_fis.empresa (codigo_empresa) on delete cascade;

------------------------------------------------------------------------------
-- Chart of accounts: a tree per company. CONTA is the account number, the
-- code that QUIRA_GER.EMPENHO.CODIGO_EMPENHO carries in a unified chart.
------------------------------------------------------------------------------
create table quira_fis.conta_contabil (
  codigo_conta_contabil     numeric not null,
  codigo_empresa            numeric not null,
  conta                     numeric not null,
  descricao                 varchar(100) not null,
  codigo_conta_contabil_pai numeric,
  possui_centro_custo       numeric(1) not null default 0,
  ativo                     numeric(1) not null default 1,
  constraint pk_conta_contabil primary key (codigo_conta_contabil),
  constraint uk_conta_contabil_empresa_conta unique (codigo_empresa, conta),
  constraint fk_conta_contabil_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_conta_contabil_pai foreign key (codigo_conta_contabil_pai) references quira_fis.conta_contabil (codigo_conta_contabil),
  constraint ck_conta_contabil_centro_custo check (possui_centro_custo in (0, 1)),
  constraint ck_conta_contabil_ativo check (ativo in (0, 1))
);
comment on column quira_fis.conta_contabil.possui_centro_custo is '1: lançamentos exigem objeto de custo; 0: não admitem objeto de custo';
create index ix_conta_contabil_conta on quira_fis.conta_contabil (conta);
create index ix_conta_contabil_pai on quira_fis.conta_contabil (codigo_conta_contabil_pai);

-- Apportionment table: cost objects allowed for an account.
create table quira_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric not null,
  codigo_objeto_custo   numeric not null,
  percentual_rateio     numeric(7, 4),
  constraint pk_conta_contabil_objeto_custo primary key (codigo_conta_contabil, codigo_objeto_custo),
  constraint fk_conta_contabil_objeto_custo_conta foreign key (codigo_conta_contabil)
      references quira_fis.conta_contabil (codigo_conta_contabil) on delete cascade
);
create index ix_conta_contabil_objeto_custo_oc on quira_fis.conta_contabil_objeto_custo (codigo_objeto_custo);

------------------------------------------------------------------------------
-- Accounting batches waiting for the on-line accounting (SITUACAO 'P') or
-- already accounted ('C'), with their entries.
------------------------------------------------------------------------------
create table quira_fis.lote_contabil (
  chave                  numeric not null default nextval('quira_fis.sq_lote_contabil'),
  codigo_empresa         numeric not null,
  data                   timestamp(0) without time zone not null,
  especie                varchar(40) not null,
  documento              varchar(60),
  situacao               char(1) not null default 'P',
  data_contabilizacao    timestamp(0) without time zone,
  usuario_contabilizacao varchar(63),
  constraint pk_lote_contabil primary key (chave),
  constraint fk_lote_contabil_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint ck_lote_contabil_situacao check (situacao in ('P', 'C'))
);
alter sequence quira_fis.sq_lote_contabil owned by quira_fis.lote_contabil.chave;
create index ix_lote_contabil_situacao on quira_fis.lote_contabil (situacao, codigo_empresa);

create table quira_fis.lancamento_contabil (
  id_lancamento_contabil numeric not null default nextval('quira_fis.sq_lancamento_contabil'),
  chave                  numeric not null,
  sequencia              numeric not null,
  conta                  numeric not null,
  natureza               char(1) not null,
  valor                  numeric(15, 2) not null,
  codigo_objeto_custo    numeric,
  historico              varchar(250),
  constraint pk_lancamento_contabil primary key (id_lancamento_contabil),
  constraint uk_lancamento_contabil_sequencia unique (chave, sequencia),
  constraint fk_lancamento_contabil_lote foreign key (chave) references quira_fis.lote_contabil (chave) on delete cascade,
  constraint ck_lancamento_contabil_natureza check (natureza in ('D', 'C'))
);
alter sequence quira_fis.sq_lancamento_contabil owned by quira_fis.lancamento_contabil.id_lancamento_contabil;

-- Inconsistencies recorded by PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA.
-- Each database session sees and deletes only its own rows.
create table quira_fis.inconsistencia_contabilizacao (
  id_inconsistencia_contabilizacao numeric not null default nextval('quira_fis.sq_inconsistencia_contabilizacao'),
  codigo_empresa numeric,
  data           timestamp(0) without time zone,
  chave          numeric,
  especie        varchar(40),
  documento      varchar(60),
  descricao_erro text,
  usuario        varchar(63) not null default session_user,
  sessao         varchar(60) not null default quira.id_sessao(),
  data_registro  timestamp(0) without time zone not null default localtimestamp(0),
  constraint pk_inconsistencia_contabilizacao primary key (id_inconsistencia_contabilizacao)
);
alter sequence quira_fis.sq_inconsistencia_contabilizacao owned by quira_fis.inconsistencia_contabilizacao.id_inconsistencia_contabilizacao;
create index ix_inconsistencia_contabilizacao_sessao on quira_fis.inconsistencia_contabilizacao (sessao);

alter table quira_fis.inconsistencia_contabilizacao enable row level security;
-- Also for the owner of the table: no routine of the owner sees another session's rows.
alter table quira_fis.inconsistencia_contabilizacao force row level security;
create policy pl_inconsistencia_contabilizacao_propria on quira_fis.inconsistencia_contabilizacao
  using (sessao = (select quira.id_sessao()) and usuario = session_user)
  with check (sessao = (select quira.id_sessao()) and usuario = session_user);

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira_fis to quira_user;
grant select, insert, update, delete on all tables in schema quira_fis to quira_user;
grant usage, select on all sequences in schema quira_fis to quira_user;
