-- Cluster roles of the ERP: run once per cluster, as a superuser.
--   psql -v ON_ERROR_STOP=1 -v demo_password=XXX -d postgres -f database/roles.sql
-- Idempotent: missing roles are created, existing ones get the password again.
--
-- quira_user  NOLOGIN; holds every privilege of the ERP schemas (granted by load.sql)
-- ana         demo user: employee, may change the account, every demo company, no restriction
-- bruno       employee without the right to change the account, companies 1 and 2, may not delete
-- carla       employee, company 1 only, may not insert, change or delete
-- diego       login without an employee record, company 1
-- eduardo     employee without a cost object of his own, companies 1 and 3

\set ON_ERROR_STOP on
\set QUIET on

\if :{?demo_password}
\else
  do $$ begin raise exception 'roles.sql: informe a senha dos usuários de demonstração com -v demo_password=...'; end $$;
\endif

set client_min_messages = warning;
-- The password travels to the DO block through a setting of this session only.
select set_config('quira.senha_demo', :'demo_password', false) is not null as senha_definida \gset

do $$
declare
  v_senha text := current_setting('quira.senha_demo');
  v_login text;
begin
  if v_senha is null or v_senha = '' then
    raise exception 'A senha dos usuários de demonstração não pode ser vazia.';
  end if;

  if not exists (select 1 from pg_roles where rolname = 'quira_user') then
    create role quira_user nologin;
  end if;

  foreach v_login in array array['ana', 'bruno', 'carla', 'diego', 'eduardo'] loop
    if not exists (select 1 from pg_roles where rolname = v_login) then
      execute format('create role %I login inherit password %L in role quira_user', v_login, v_senha);
    else
      execute format('alter role %I login inherit password %L', v_login, v_senha);
      if not exists (select 1
                       from pg_auth_members m
                       join pg_roles r on r.oid = m.roleid
                       join pg_roles u on u.oid = m.member
                      where r.rolname = 'quira_user'
                        and u.rolname = v_login) then
        execute format('grant quira_user to %I', v_login);
      end if;
    end if;
  end loop;
end
$$;

select set_config('quira.senha_demo', '', false) is not null as senha_apagada \gset
