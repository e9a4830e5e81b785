-- Loads the ERP database into a fresh, empty database, in one transaction:
--   psql -v ON_ERROR_STOP=1 -d <db> -f database/load.sql < secrets
-- The cluster roles (database/roles.sql) must exist, and whoever runs it must be a
-- superuser (catalogo.sql changes privileges of PostgreSQL's own functions). Every
-- object belongs to the role quira_dono.
--
-- The password of the role QUIRA_USER comes on standard input, in a line
-- "QUIRA_ROLE_PASSWORD=<password>" (other lines are ignored), as data, never in
-- the text of a statement; only its hash is stored.

\set ON_ERROR_STOP on
\set QUIET on

set client_min_messages = warning;

select format('grant create on database %I to quira_dono', current_database()) \gexec

-- A database of the ERP: its temporary tables are quira_user's (a login without the
-- role stores nothing here), and PostgreSQL's own functions that would let a login act
-- on the ERP's data or watch it are closed (catalogo.sql, as a superuser).
select format('revoke temporary on database %1$I from public; grant temporary on database %1$I to quira_user',
              current_database()) \gexec
\ir catalogo.sql
-- Functions of the owner are not open to PUBLIC (PostgreSQL's default): each file
-- grants what quira_user may call.
alter default privileges for role quira_dono revoke execute on routines from public;

set role quira_dono;

create temporary table segredo (linha text);
\copy segredo from pstdin with (format csv, delimiter E'\x01', quote E'\x02')

do $$
begin
  if (select count(*) from segredo where linha like 'QUIRA\_ROLE\_PASSWORD=_%') <> 1 then
    raise exception 'load.sql: informe a senha da role QUIRA_USER na entrada padrão, numa linha QUIRA_ROLE_PASSWORD=...';
  end if;
end
$$;

begin;

\ir schema/quira.sql
\ir schema/quira_fis.sql
\ir schema/quira_ger.sql
\ir schema/quira_rh.sql
\ir schema/quira_man.sql
\ir schema/quira_mat.sql

\ir services/quira.sql
\ir services/pkg_quira.sql
\ir services/pkg_erro.sql
\ir services/pkg_conta_contabil.sql
\ir services/pkg_inconsistencia_contabil.sql
\ir services/quira_mat.sql
\ir services/pkg_ordem_compra.sql
\ir services/pkg_solicitacao_compra.sql

insert into quira.senha_role (role_name, senha_hash)
select 'quira_user', quira_crypto.crypt(substr(s.linha, length('QUIRA_ROLE_PASSWORD=') + 1), quira_crypto.gen_salt('bf'))
  from segredo s
 where s.linha like 'QUIRA\_ROLE\_PASSWORD=_%';
drop table segredo;

\ir demo/01_empresas.sql
\ir demo/02_custos_contas.sql
\ir demo/03_funcionarios.sql
\ir demo/04_materiais.sql
\ir demo/05_movimentos_compras.sql
\ir demo/06_solicitacoes.sql
\ir demo/07_lotes_contabeis.sql
\ir demo/99_sequencias.sql

\ir seguranca.sql

commit;

-- Statistics of the new tables.
do $$
declare
  v_tabela record;
begin
  for v_tabela in
    select n.nspname, c.relname
      from pg_class c
      join pg_namespace n on n.oid = c.relnamespace
     where c.relkind = 'r'
       and n.nspname in ('quira', 'quira_fis', 'quira_ger', 'quira_rh', 'quira_man', 'quira_mat')
  loop
    execute format('analyze %I.%I', v_tabela.nspname, v_tabela.relname);
  end loop;
end
$$;

reset role;
select format('revoke create on database %I from quira_dono', current_database()) \gexec
