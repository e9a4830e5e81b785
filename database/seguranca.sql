-- Who reaches the ERP's objects (run by load.sql after the data, as their owner).
--
-- Privileges are the gate. Every privilege on the ERP's schemas, tables, views,
-- sequences and functions belongs to the role quira_user (granted by each file of
-- schema/ and services/) and to nobody else: none to PUBLIC, none to a login, and no
-- login is a member of quira_user. A session acts as quira_user only after
-- quira.set_role('QUIRA_USER', <password>) (services/quira.sql), so a login that did
-- not enable the role is refused by the server before any row is read or planned for
-- it: "permission denied for schema quira_mat" (or "... for table ..." in the schema
-- quira, which every login uses to reach set_role), the same answer whatever key or
-- value the statement names. Nothing can be locked, counted, explained or called.
--
-- Row-level security remains where rows belong to a session (quira.quira_session,
-- quira_fis.inconsistencia_contabilizacao). Views read their tables with the rights of
-- the role that queries them (security_invoker).

do $$
declare
  v_esquema name;
  v_rotina  regprocedure;
  v_visao   regclass;
begin
  for v_esquema in
    select n.nspname from pg_namespace n where n.nspowner = 'quira_dono'::regrole order by 1
  loop
    execute format('revoke all on schema %I from public', v_esquema);
    execute format('revoke all on all tables in schema %I from public', v_esquema);
    execute format('revoke all on all sequences in schema %I from public', v_esquema);
  end loop;

  -- The routines of the extensions (pgcrypto, pg_trgm) belong to the system; their
  -- schemas are open to no login.
  for v_rotina in
    select p.oid::regprocedure
      from pg_proc p
      join pg_namespace n on n.oid = p.pronamespace
     where n.nspowner = 'quira_dono'::regrole
       and p.proowner = 'quira_dono'::regrole
  loop
    execute format('revoke all on routine %s from public', v_rotina);
  end loop;

  for v_visao in
    select c.oid::regclass
      from pg_class c
      join pg_namespace n on n.oid = c.relnamespace
     where c.relkind = 'v'
       and n.nspowner = 'quira_dono'::regrole
  loop
    execute format('alter view %s set (security_invoker = true)', v_visao);
  end loop;
end
$$;

-- What a login reaches before it enabled the role: the function that enables it, and
-- the ERP's time zone, which the module reads before it logs in with the role (no
-- secret: a session sees the server's default zone as it connects).
grant usage on schema quira to public;
grant execute on function quira.set_role(text, text), quira.concede_role_sessao(text, text) to public;
grant execute on function quira.fuso_horario() to public;
