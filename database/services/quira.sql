-- Plain routines of the schema QUIRA: company permission of the connected login,
-- session language settings, and the role QUIRA_USER enabled by its password.

-- 1 when the connected login may work with the company, 0 otherwise.
create function quira.permissao_empresa(p_codigo_empresa numeric) returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select case when exists (select 1
                             from quira.usuario_empresa ue
                             join quira.usuario u on u.usuario = ue.usuario
                            where ue.usuario = lower(session_user::text)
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

-- The role QUIRA_USER enabled by its password ("SET ROLE QUIRA_USER IDENTIFIED BY
-- <password>"), for this database session only.
--
-- No login holds a privilege on the ERP's objects: they are granted to the role
-- quira_user alone, and the logins are not its members. quira.set_role makes the
-- session act as quira_user (its current_user) in three steps of one transaction:
--   1. quira.concede_role_sessao (security definer, owned by quira_dono, who holds
--      quira_user with its admin option) checks the password against its bcrypt hash
--      and grants quira_user to the session's login;
--   2. set_config('role', ...) switches the session into the role, as SET ROLE does
--      (PostgreSQL allows it in a plain function, never in a security-definer one);
--   3. quira.retira_role_sessao takes the membership back.
-- The membership is never committed: no other session, not even another of the same
-- login, ever holds it, and a "SET ROLE quira_user" typed later is refused. The session
-- stays in the role until it resets its role (RESET ROLE, SET ROLE NONE, DISCARD ALL).
-- A rolled back call enables nothing (the role setting rolls back with it). Whoever
-- calls step 1 by itself gets the membership only until its transaction ends: a
-- deferred trigger of quira.concessao_role takes it back at commit.
--
-- Wrong passwords: each one is written to the server's log (login, database, process,
-- how many in this session; never the password) and leaves a session-level advisory lock
-- behind (they outlive the rollback of the failed call). After k failures every later
-- call of the session waits min(0.1 * 2^(k-1), 10) seconds before the password is even
-- looked at, so a statement timeout or a cancel request learns nothing.

-- Records the memberships that step 1 granted in the transaction; empty outside it.
create table quira.concessao_role (
  pid       integer not null,
  usuario   name not null,
  role_name name not null
);
revoke all on quira.concessao_role from public;

-- Number of wrong role passwords of this database session (its session-level advisory
-- locks of class 1298, one per failure; at most 64 are kept).
create function quira.falhas_senha_sessao() returns integer
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select count(*)::integer
    from pg_locks l
   where l.locktype = 'advisory'
     and l.pid = pg_backend_pid()
     and l.database = (select d.oid from pg_database d where d.datname = current_database())
     and l.classid = 1298
     and l.objsubid = 2
$$;

-- True when the login is a member of the role by a grant of its own.
create function quira.membro_direto(p_role name, p_login name) returns boolean
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select exists (select 1
                   from pg_auth_members m
                   join pg_roles r on r.oid = m.roleid
                   join pg_roles u on u.oid = m.member
                  where r.rolname = p_role
                    and u.rolname = p_login)
$$;

-- Step 1: the password checked, the role granted to the session's login for this
-- transaction. Returns the role's name. An unknown role is answered as a wrong password
-- (after the same work), so the answer tells nothing about which roles exist.
create function quira.concede_role_sessao(p_role text, p_senha text) returns name
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
  -- the statement that failed (its text may hold a password typed as a literal) stays
  -- out of the server's log; the failure itself is logged below
  set log_min_error_statement = panic
as $$
declare
  v_role   text := lower(btrim(coalesce(p_role, '')));
  v_hash   text;
  v_falhas integer := quira.falhas_senha_sessao();
begin
  if v_falhas > 0 then
    perform pg_sleep(least(0.1 * 2 ^ (v_falhas - 1), 10));
  end if;

  select r.senha_hash
    into v_hash
    from quira.senha_role r
   where r.role_name = v_role;

  if v_hash is null or p_senha is null
     or quira_crypto.crypt(p_senha, coalesce(v_hash, quira_crypto.gen_salt('bf'))) <> v_hash then
    if v_falhas < 64 then
      perform pg_advisory_lock_shared(1298, v_falhas + 1);
    end if;
    raise log 'quira.set_role: senha inválida para a role %: login %, banco %, processo %, falha % da sessão; a próxima tentativa da sessão espera % s',
              upper(v_role), session_user, current_database(), pg_backend_pid(), v_falhas + 1,
              round(least(0.1 * 2 ^ v_falhas, 10)::numeric, 1);
    raise exception 'ORA-01979: senha inválida para a role % (invalid password for role)', upper(v_role)
      using errcode = '28P01';
  end if;

  if not quira.membro_direto(v_role, session_user) then
    execute format('grant %I to %I', v_role, session_user);
    insert into quira.concessao_role (pid, usuario, role_name) values (pg_backend_pid(), session_user, v_role);
  end if;
  return v_role;
end
$$;

-- Step 3: the memberships granted in this transaction taken back.
create function quira.retira_role_sessao() returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v record;
begin
  for v in delete from quira.concessao_role c
            where c.pid = pg_backend_pid()
        returning c.usuario, c.role_name loop
    if quira.membro_direto(v.role_name, v.usuario) then
      execute format('revoke %I from %I', v.role_name, v.usuario);
    end if;
  end loop;
end
$$;

create function quira.tg_concessao_role() returns trigger
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  perform quira.retira_role_sessao();
  return null;
end
$$;

create constraint trigger tg_concessao_role_fim after insert on quira.concessao_role
  deferrable initially deferred
  for each row execute function quira.tg_concessao_role();

create function quira.set_role(p_role text, p_senha text) returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_role name := quira.concede_role_sessao(p_role, p_senha);
begin
  perform set_config('role', v_role, false);
  perform quira.retira_role_sessao();
end
$$;

-- Only set_role (and its first step, which it calls with the caller's rights) is open
-- to a login that did not enable the role.
grant execute on function quira.set_role(text, text), quira.concede_role_sessao(text, text) to public;
grant execute on function quira.permissao_empresa(numeric), quira.set_nls_parameters(), quira.id_sessao(),
                          quira.retira_role_sessao()
   to quira_user;
