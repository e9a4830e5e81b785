-- Schema QUIRA_GER: cost objects, commitments and the approval-authority rules
-- ("alçadas") of purchase requests.

create schema quira_ger;

------------------------------------------------------------------------------
-- Cost objects and commitments
------------------------------------------------------------------------------
create table quira_ger.objeto_custo (
  codigo_objeto_custo numeric not null,
  descricao           varchar(100) not null,
  ativo               numeric(1) not null default 1,
  codigo_empresa      numeric,
  constraint pk_objeto_custo primary key (codigo_objeto_custo),
  constraint fk_objeto_custo_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint ck_objeto_custo_ativo check (ativo in (0, 1))
);

-- Apportionment table of QUIRA_FIS (loaded before this schema).
alter table quira_fis.conta_contabil_objeto_custo
  add constraint fk_conta_contabil_objeto_custo_oc foreign key (codigo_objeto_custo)
      references quira_ger.objeto_custo (codigo_objeto_custo);

-- Commitments; with a unified chart of accounts the code is an account number.
create table quira_ger.empenho (
  codigo_empenho          numeric not null,
  descricao               varchar(100) not null,
  ativo                   numeric(1) not null default 1,
  tipo_empenho_financeiro numeric(1) not null default 1,
  constraint pk_empenho primary key (codigo_empenho),
  constraint ck_empenho_ativo check (ativo in (0, 1)),
  constraint ck_empenho_tipo_financeiro check (tipo_empenho_financeiro in (0, 1))
);

-- Cost objects an employee may charge besides the employee's own
-- (foreign key to QUIRA_RH.FUNCIONARIO declared in quira_rh.sql).
create table quira_ger.objeto_custo_funcionario (
  codigo_funcionario  numeric not null,
  codigo_objeto_custo numeric not null,
  constraint pk_objeto_custo_funcionario primary key (codigo_funcionario, codigo_objeto_custo),
  constraint fk_objeto_custo_funcionario_oc foreign key (codigo_objeto_custo)
      references quira_ger.objeto_custo (codigo_objeto_custo)
);
create index ix_objeto_custo_funcionario_oc on quira_ger.objeto_custo_funcionario (codigo_objeto_custo);

------------------------------------------------------------------------------
-- Approval-authority rules per company. A rule is either "levels only"
-- (ALCADA_VALOR 0: the rows NIVEL_1..NIVEL_4 of the rule itself) or "by value"
-- (ALCADA_VALOR 1: levels per value band in the *_VALOR table). The levels hold
-- the logins of the approvers.
------------------------------------------------------------------------------
create sequence quira_ger.sq_alcada_wf;
create sequence quira_ger.sq_alcada_wf_custo;
create sequence quira_ger.sq_alcada_wf_grupo;

create table quira_ger.alcada_wf (
  id_alcada_wf   numeric not null default nextval('quira_ger.sq_alcada_wf'),
  codigo_empresa numeric not null,
  descricao      varchar(100) not null,
  ativo          numeric(1) not null default 1,
  constraint pk_alcada_wf primary key (id_alcada_wf),
  constraint fk_alcada_wf_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint ck_alcada_wf_ativo check (ativo in (0, 1))
);
alter sequence quira_ger.sq_alcada_wf owned by quira_ger.alcada_wf.id_alcada_wf;
create index ix_alcada_wf_empresa on quira_ger.alcada_wf (codigo_empresa);

-- Rules by cost object (direct-application requests).
create table quira_ger.alcada_wf_custo (
  id_alcada_wf_custo  numeric not null default nextval('quira_ger.sq_alcada_wf_custo'),
  id_alcada_wf        numeric not null,
  codigo_objeto_custo numeric not null,
  alcada_valor        numeric(1) not null default 0,
  nivel_1             varchar(63),
  nivel_2             varchar(63),
  nivel_3             varchar(63),
  nivel_4             varchar(63),
  constraint pk_alcada_wf_custo primary key (id_alcada_wf_custo),
  constraint fk_alcada_wf_custo_alcada foreign key (id_alcada_wf) references quira_ger.alcada_wf (id_alcada_wf) on delete cascade,
  constraint fk_alcada_wf_custo_oc foreign key (codigo_objeto_custo) references quira_ger.objeto_custo (codigo_objeto_custo),
  constraint ck_alcada_wf_custo_alcada_valor check (alcada_valor in (0, 1))
);
alter sequence quira_ger.sq_alcada_wf_custo owned by quira_ger.alcada_wf_custo.id_alcada_wf_custo;
create index ix_alcada_wf_custo_oc on quira_ger.alcada_wf_custo (codigo_objeto_custo, id_alcada_wf);
create index ix_alcada_wf_custo_alcada on quira_ger.alcada_wf_custo (id_alcada_wf);

create table quira_ger.alcada_wf_custo_valor (
  id_alcada_wf_custo numeric not null,
  alcada_valor       numeric(15, 2) not null,
  nivel_1            varchar(63),
  nivel_2            varchar(63),
  nivel_3            varchar(63),
  nivel_4            varchar(63),
  constraint pk_alcada_wf_custo_valor primary key (id_alcada_wf_custo, alcada_valor),
  constraint fk_alcada_wf_custo_valor_custo foreign key (id_alcada_wf_custo)
      references quira_ger.alcada_wf_custo (id_alcada_wf_custo) on delete cascade
);

-- Rules by family and group of the material (stock requests); the foreign key
-- to QUIRA_MAT.GRUPO is declared in quira_mat.sql.
create table quira_ger.alcada_wf_grupo (
  id_alcada_wf_grupo numeric not null default nextval('quira_ger.sq_alcada_wf_grupo'),
  id_alcada_wf       numeric not null,
  codigo_familia     numeric not null,
  codigo_grupo       numeric not null,
  alcada_valor       numeric(1) not null default 0,
  nivel_1            varchar(63),
  nivel_2            varchar(63),
  nivel_3            varchar(63),
  nivel_4            varchar(63),
  constraint pk_alcada_wf_grupo primary key (id_alcada_wf_grupo),
  constraint fk_alcada_wf_grupo_alcada foreign key (id_alcada_wf) references quira_ger.alcada_wf (id_alcada_wf) on delete cascade,
  constraint ck_alcada_wf_grupo_alcada_valor check (alcada_valor in (0, 1))
);
alter sequence quira_ger.sq_alcada_wf_grupo owned by quira_ger.alcada_wf_grupo.id_alcada_wf_grupo;
create index ix_alcada_wf_grupo_grupo on quira_ger.alcada_wf_grupo (codigo_familia, codigo_grupo, id_alcada_wf);
create index ix_alcada_wf_grupo_alcada on quira_ger.alcada_wf_grupo (id_alcada_wf);

create table quira_ger.alcada_wf_grupo_valor (
  id_alcada_wf_grupo numeric not null,
  alcada_valor       numeric(15, 2) not null,
  nivel_1            varchar(63),
  nivel_2            varchar(63),
  nivel_3            varchar(63),
  nivel_4            varchar(63),
  constraint pk_alcada_wf_grupo_valor primary key (id_alcada_wf_grupo, alcada_valor),
  constraint fk_alcada_wf_grupo_valor_grupo foreign key (id_alcada_wf_grupo)
      references quira_ger.alcada_wf_grupo (id_alcada_wf_grupo) on delete cascade
);

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira_ger to quira_user;
grant select, insert, update, delete on all tables in schema quira_ger to quira_user;
grant usage, select on all sequences in schema quira_ger to quira_user;
