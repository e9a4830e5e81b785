-- Schema QUIRA_RH: employees and the database logins linked to them.

create schema quira_rh;

create table quira_rh.funcionario (
  codigo_funcionario             numeric not null,
  nome                           varchar(100) not null,
  username                       varchar(63),
  codigo_objeto_custo            numeric,
  alterar_empenho_solicit_compra numeric(1) not null default 0,
  codigo_empresa                 numeric,
  cargo                          varchar(60),
  ativo                          numeric(1) not null default 1,
  constraint pk_funcionario primary key (codigo_funcionario),
  constraint fk_funcionario_objeto_custo foreign key (codigo_objeto_custo)
      references quira_ger.objeto_custo (codigo_objeto_custo),
  constraint fk_funcionario_empresa foreign key (codigo_empresa) references quira_fis.empresa (codigo_empresa),
  constraint ck_funcionario_alterar_empenho check (alterar_empenho_solicit_compra in (0, 1)),
  constraint ck_funcionario_ativo check (ativo in (0, 1))
);
comment on column quira_rh.funcionario.username is 'Login do banco vinculado ao funcionário (comparado sem distinção de maiúsculas).';
comment on column quira_rh.funcionario.alterar_empenho_solicit_compra is '1: pode alterar o empenho/conta contábil das solicitações de compra';
-- One employee per login; the screens look the employee up by UPPER(username)
-- and, in the cost-object lookup, by the login as it is.
create unique index uk_funcionario_username on quira_rh.funcionario (upper(username));
create index ix_funcionario_username on quira_rh.funcionario (username);
create index ix_funcionario_nome on quira_rh.funcionario (nome);

-- QUIRA_GER.OBJETO_CUSTO_FUNCIONARIO (loaded before this schema).
alter table quira_ger.objeto_custo_funcionario
  add constraint fk_objeto_custo_funcionario_func foreign key (codigo_funcionario)
      references quira_rh.funcionario (codigo_funcionario) on delete cascade;

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira_rh to quira_user;
grant select, insert, update, delete on all tables in schema quira_rh to quira_user;
