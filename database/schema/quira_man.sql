-- Schema QUIRA_MAN: maintenance service orders.

create schema quira_man;

create sequence quira_man.sq_ordem_servico;

-- Open means both closing dates are null.
create table quira_man.ordem_servico (
  sequencial_ordem_servico numeric not null default nextval('quira_man.sq_ordem_servico'),
  codigo_empresa           numeric not null,
  data_abertura            timestamp(0) without time zone not null,
  descricao_ordem_servico  varchar(200) not null,
  equipamento              varchar(100),
  codigo_funcionario       numeric,
  data_pre_encerramento    timestamp(0) without time zone,
  data_encerramento        timestamp(0) without time zone,
  constraint pk_ordem_servico primary key (sequencial_ordem_servico),
  constraint fk_ordem_servico_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint fk_ordem_servico_funcionario foreign key (codigo_funcionario) references quira_rh.funcionario (codigo_funcionario)
);
alter sequence quira_man.sq_ordem_servico owned by quira_man.ordem_servico.sequencial_ordem_servico;
create index ix_ordem_servico_empresa on quira_man.ordem_servico (codigo_empresa, data_abertura);

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira_man to quira_user;
grant select, insert, update, delete on all tables in schema quira_man to quira_user;
grant usage, select on all sequences in schema quira_man to quira_user;
