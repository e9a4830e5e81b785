-- Plain routines of the schema QUIRA: company permission of the connected user,
-- session language settings, and the role QUIRA_USER enabled by its password.

-- 1 when the connected user may work with the company, 0 otherwise.
create function quira.permissao_empresa(p_codigo_empresa numeric) returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select case when exists (select 1
                             from quira.usuario_empresa ue
                             join quira.usuario u on u.usuario = ue.usuario
                            where ue.usuario = lower(current_user::text)
                              and ue.codigo_empresa = p_codigo_empresa
                              and u.ativo = 1)
              then 1 else 0 end::numeric
$$;

-- Session settings the ERP expects: ISO output, day-month-year input order.
create function quira.set_nls_parameters() returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
begin
  perform set_config('datestyle', 'ISO, DMY', false);
  perform set_config('intervalstyle', 'postgres', false);
end
$$;

-- The ERP's time zone: that of the server when the database was loaded, whatever zone
-- a session chose for itself (a client's connection options, PGTZ, SET). The ERP's
-- clock, localtimestamp, is read in it.
create function quira.fuso_horario() returns text
  language sql stable
  set search_path = pg_catalog, pg_temp
  set timezone from current
as $$
  select current_setting('TimeZone')
$$;

-- Replaces "SET ROLE <role> IDENTIFIED BY <password>": checks the password of an
-- application role against its stored hash and enables the role for this database
-- session only. The logins hold the role's grants, but every table of the ERP lets
-- a session through only once it has been enabled here (see role_quira_user_ativa
-- and database/seguranca.sql): a login without the password reaches no row.
create function quira.set_role(p_role text, p_senha text) returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_role   text := lower(btrim(coalesce(p_role, '')));
  v_hash   text;
  v_inicio timestamp with time zone;
  v_agora  timestamp with time zone;
begin
  select r.senha_hash
    into v_hash
    from quira.senha_role r
   where r.role_name = v_role;

  if not found then
    raise exception 'ORA-01919: a role "%" não existe (role does not exist)', upper(v_role)
      using errcode = '42704';
  end if;

  if p_senha is null or quira_crypto.crypt(p_senha, v_hash) <> v_hash then
    raise exception 'ORA-01979: senha inválida para a role % (invalid password for role)', upper(v_role)
      using errcode = '28P01';
  end if;

  -- A fresh view of the server's backends, taken after v_agora: a session recorded
  -- before v_agora that is missing from it has ended.
  v_agora := clock_timestamp();
  perform pg_stat_clear_snapshot();
  select a.backend_start
    into v_inicio
    from pg_stat_get_activity(pg_backend_pid()) a;

  -- This process's earlier row, and rows of sessions that are gone.
  delete from quira.sessao_role s
   where s.pid = pg_backend_pid()
      or (s.ativada_em < v_agora and not exists (select 1 from pg_stat_get_activity(s.pid)));

  insert into quira.sessao_role (pid, inicio, usuario, role_name)
  values (pg_backend_pid(), v_inicio, session_user, v_role);
end
$$;

-- True when this database session enabled the role QUIRA_USER with quira.set_role.
create function quira.role_quira_user_ativa() returns boolean
  language sql stable security definer parallel restricted
  set search_path = pg_catalog, pg_temp
as $$
  select exists (select 1
                   from quira.sessao_role s
                   join pg_stat_get_activity(pg_backend_pid()) a on a.backend_start = s.inicio
                  where s.pid = pg_backend_pid()
                    and s.usuario = session_user
                    and s.role_name = 'quira_user')
$$;

-- The condition of every table's row-level security: true for a session that
-- enabled the role, otherwise the statement fails as Oracle refuses a table that
-- the session's roles do not reach.
create function quira.exige_role_quira_user() returns boolean
  language plpgsql stable parallel restricted
  set search_path = pg_catalog, pg_temp
as $$
begin
  if not quira.role_quira_user_ativa() then
    raise exception 'ORA-01031: privilégios insuficientes: a sessão não habilitou a role QUIRA_USER (insufficient privileges)'
      using errcode = '42501',
            hint = 'Habilite a role com select quira.set_role(''QUIRA_USER'', <senha>).';
  end if;
  return true;
end
$$;

revoke execute on function quira.set_role(text, text), quira.role_quira_user_ativa() from public;
grant execute on function quira.permissao_empresa(numeric), quira.set_nls_parameters(),
                          quira.set_role(text, text), quira.id_sessao(),
                          quira.role_quira_user_ativa(), quira.exige_role_quira_user() to quira_user;
