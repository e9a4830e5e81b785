-- Schema QUIRA: system configuration, users and their rights, session hand-over,
-- messages of the database constraints and the password of the role QUIRA_USER.
--
-- Foreign keys that point into a schema loaded later are declared in that
-- schema's file (quira.usuario -> quira_fis.empresa lives in quira_fis.sql).

create schema quira;

-- pgcrypto lives in a schema of its own; only the security-definer routines use it.
create schema quira_crypto;
create extension pgcrypto with schema quira_crypto;

-- Identity of the current database session: the backend process and the moment it
-- started, both read from the server itself. A process number reused by a later
-- session gets another identity, and no session setting can make a session pass for
-- another one. Read with the owner's rights (pg_read_all_stats): once the session
-- acts as quira_user, the server shows the start of a login's process to that login only.
create function quira.id_sessao() returns varchar
  language sql stable security definer parallel restricted
  set search_path = pg_catalog, pg_temp
as $$
  select pg_backend_pid()::text || '@' ||
         to_char(a.backend_start at time zone 'UTC', 'YYYYMMDDHH24MISSUS')
    from pg_stat_get_activity(pg_backend_pid()) a
$$;

create sequence quira.sq_quira_session;

------------------------------------------------------------------------------
-- System configuration: one row, one column per switch.
------------------------------------------------------------------------------
create table quira.config_quira (
  id_config_quira              numeric(1) not null default 1,
  plano_contas_unificado       numeric(1) not null default 0,
  utiliza_baixa_solicit_compra numeric(1) not null default 0,
  utiliza_replicacao_dados     numeric(1) not null default 0,
  data_solicitacao_compra      numeric(1) not null default 1,
  utiliza_lead_time            numeric(1) not null default 0,
  utiliza_grupo_contas         numeric(1) not null default 0,
  constraint pk_config_quira primary key (id_config_quira),
  constraint ck_config_quira_linha_unica check (id_config_quira = 1),
  constraint ck_config_quira_plano_contas check (plano_contas_unificado in (0, 1)),
  constraint ck_config_quira_baixa check (utiliza_baixa_solicit_compra in (0, 1)),
  constraint ck_config_quira_replicacao check (utiliza_replicacao_dados in (0, 1)),
  constraint ck_config_quira_data_solicitacao check (data_solicitacao_compra in (0, 1)),
  constraint ck_config_quira_lead_time check (utiliza_lead_time in (0, 1)),
  constraint ck_config_quira_grupo_contas check (utiliza_grupo_contas in (0, 1))
);
comment on table quira.config_quira is 'Configuração do sistema: uma única linha, uma coluna por chave (0/1).';

------------------------------------------------------------------------------
-- Session hand-over: rows are private to the database session that wrote them.
------------------------------------------------------------------------------
create table quira.quira_session (
  id_quira_session numeric not null default nextval('quira.sq_quira_session'),
  name             varchar(200) not null,
  c_value          varchar(4000),
  n_value          numeric,
  d_value          timestamp(0) without time zone,
  usuario          varchar(63) not null default session_user,
  sessao           varchar(60) not null default quira.id_sessao(),
  data_criacao     timestamp(0) without time zone not null default localtimestamp(0),
  constraint pk_quira_session primary key (id_quira_session)
);
alter sequence quira.sq_quira_session owned by quira.quira_session.id_quira_session;
create index ix_quira_session_sessao on quira.quira_session (sessao, name);
comment on table quira.quira_session is
  'Valores de sessão (passagem de parâmetros do ERP para os módulos). Cada sessão do banco vê e apaga somente as suas linhas.';

alter table quira.quira_session enable row level security;
-- Also for the owner of the table: no routine of the owner sees another session's rows.
alter table quira.quira_session force row level security;
create policy pl_quira_session_propria on quira.quira_session
  using (sessao = (select quira.id_sessao()) and usuario = session_user)
  with check (sessao = (select quira.id_sessao()) and usuario = session_user);

------------------------------------------------------------------------------
-- ERP users (database logins, stored in lower case) and their rights.
------------------------------------------------------------------------------
create table quira.usuario (
  usuario               varchar(63) not null,
  nome                  varchar(100) not null,
  codigo_empresa_padrao numeric,
  no_insert             numeric(1) not null default 0,
  no_update             numeric(1) not null default 0,
  no_delete             numeric(1) not null default 0,
  ativo                 numeric(1) not null default 1,
  constraint pk_usuario primary key (usuario),
  constraint ck_usuario_minusculo check (usuario = lower(usuario)),
  constraint ck_usuario_no_insert check (no_insert in (0, 1)),
  constraint ck_usuario_no_update check (no_update in (0, 1)),
  constraint ck_usuario_no_delete check (no_delete in (0, 1)),
  constraint ck_usuario_ativo check (ativo in (0, 1))
);
comment on column quira.usuario.no_insert is '1: o usuário não pode incluir registros';
comment on column quira.usuario.no_update is '1: o usuário não pode alterar registros';
comment on column quira.usuario.no_delete is '1: o usuário não pode excluir registros';

create table quira.usuario_empresa (
  usuario        varchar(63) not null,
  codigo_empresa numeric not null,
  constraint pk_usuario_empresa primary key (usuario, codigo_empresa),
  constraint fk_usuario_empresa_usuario foreign key (usuario) references quira.usuario (usuario) on delete cascade
);
create index ix_usuario_empresa_empresa on quira.usuario_empresa (codigo_empresa);
comment on table quira.usuario_empresa is 'Empresas com que cada usuário pode trabalhar.';

------------------------------------------------------------------------------
-- User messages for constraint failures (read by pkg_erro.mensagem_erro).
--   tipo U unique/primary key, C check, N not null (nome = tabela.coluna),
--        F foreign key violated by the referencing row (insert/update),
--        R foreign key violated by deleting/changing the referenced row.
------------------------------------------------------------------------------
create table quira.mensagem_restricao (
  nome_restricao varchar(130) not null,
  tipo           char(1) not null,
  mensagem       varchar(2000) not null,
  constraint pk_mensagem_restricao primary key (nome_restricao, tipo),
  constraint ck_mensagem_restricao_tipo check (tipo in ('U', 'C', 'N', 'F', 'R'))
);

------------------------------------------------------------------------------
-- Password hashes of the database roles enabled by quira.set_role.
-- No ERP login may read it.
------------------------------------------------------------------------------
create table quira.senha_role (
  role_name  varchar(63) not null,
  senha_hash text not null,
  constraint pk_senha_role primary key (role_name),
  constraint ck_senha_role_minusculo check (role_name = lower(role_name))
);
revoke all on quira.senha_role from public;

------------------------------------------------------------------------------
-- Privileges
------------------------------------------------------------------------------
grant usage on schema quira to quira_user;
-- The configuration row always exists: users may read and change it, never add or remove it.
grant select, update on quira.config_quira to quira_user;
grant select, insert, update, delete on quira.quira_session to quira_user;
grant usage, select on sequence quira.sq_quira_session to quira_user;
-- Rights and messages are maintained by the administrator; the users only read them.
grant select on quira.usuario, quira.usuario_empresa, quira.mensagem_restricao to quira_user;

-- The row version of the tables that screens change: 1 when a row is inserted, one
-- more at every update, whoever makes it. A screen's update and delete statements
-- match the version they read, so a change made meanwhile by another session is
-- never overwritten unseen.
create function quira.versao_registro() returns trigger
  language plpgsql as $$
begin
  if tg_op = 'INSERT' then
    new.versao_registro := 1;
  else
    new.versao_registro := old.versao_registro + 1;
  end if;
  return new;
end
$$;
