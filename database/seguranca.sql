-- The role QUIRA_USER enabled by its password, for every table of the ERP (run by
-- load.sql after the data, as the owner of the objects).
--
-- The logins hold the table grants through the role quira_user, but each table's
-- row-level security, forced also for the owner, adds the restrictive policy
-- pl_role_quira_user: a session that has not enabled the role with
-- quira.set_role('QUIRA_USER', <password>) gets the error ORA-01031 from every
-- select, insert, update and delete. A table without a policy of its own gets
-- pl_linhas (every row); the session tables keep theirs (own session only).
-- Views read their tables with the rights of the user that queries them
-- (security_invoker), so they lead through the same policies.

do $$
declare
  v_tabela record;
  v_visao  record;
begin
  for v_tabela in
    select c.oid::regclass as nome
      from pg_class c
      join pg_namespace n on n.oid = c.relnamespace
     where c.relkind in ('r', 'p')
       and n.nspname in ('quira', 'quira_fis', 'quira_ger', 'quira_rh', 'quira_man', 'quira_mat')
       -- reached only by the security-definer routines that enable the role
       and c.oid not in ('quira.senha_role'::regclass, 'quira.sessao_role'::regclass)
  loop
    execute format('alter table %s enable row level security', v_tabela.nome);
    execute format('alter table %s force row level security', v_tabela.nome);
    execute format('create policy pl_role_quira_user on %s as restrictive for all to public'
                   ' using ((select quira.exige_role_quira_user()))'
                   ' with check ((select quira.exige_role_quira_user()))', v_tabela.nome);
    if not exists (select 1 from pg_policy p where p.polrelid = v_tabela.nome and p.polpermissive) then
      execute format('create policy pl_linhas on %s for all to public using (true) with check (true)', v_tabela.nome);
    end if;
  end loop;

  for v_visao in
    select c.oid::regclass as nome
      from pg_class c
      join pg_namespace n on n.oid = c.relnamespace
     where c.relkind = 'v'
       and n.nspname in ('quira', 'quira_fis', 'quira_ger', 'quira_rh', 'quira_man', 'quira_mat')
  loop
    execute format('alter view %s set (security_invoker = true)', v_visao.nome);
  end loop;
end
$$;
