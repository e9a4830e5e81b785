-- Loads the ERP database into a fresh, empty database, in one transaction:
--   psql -v ON_ERROR_STOP=1 -v role_password=XXX -d <db> -f database/load.sql
-- The cluster roles (database/roles.sql) must exist. ROLE_PASSWORD is the
-- password of the role QUIRA_USER; only its hash is stored.

\set ON_ERROR_STOP on
\set QUIET on

\if :{?role_password}
\else
  do $$ begin raise exception 'load.sql: informe a senha da role QUIRA_USER com -v role_password=...'; end $$;
\endif

set client_min_messages = warning;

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
values ('quira_user', quira_crypto.crypt(:'role_password', quira_crypto.gen_salt('bf')));

\ir demo/01_empresas.sql
\ir demo/02_custos_contas.sql
\ir demo/03_funcionarios.sql
\ir demo/04_materiais.sql
\ir demo/05_movimentos_compras.sql
\ir demo/06_solicitacoes.sql
\ir demo/07_lotes_contabeis.sql
\ir demo/99_sequencias.sql

commit;

-- Statistics of the new tables (only ours: the loader need not be a superuser).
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
