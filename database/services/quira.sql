-- Plain routines of the schema QUIRA: company permission of the connected user,
-- session language settings, and the password check of the role QUIRA_USER.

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

-- Replaces "SET ROLE <role> IDENTIFIED BY <password>": checks the password of an
-- application role against its stored hash. The logins already inherit the
-- role's privileges, so a right password changes nothing else.
create function quira.set_role(p_role text, p_senha text) returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_hash text;
begin
  select r.senha_hash
    into v_hash
    from quira.senha_role r
   where r.role_name = lower(btrim(p_role));

  if not found then
    raise exception 'ORA-01919: a role "%" não existe (role does not exist)', upper(btrim(coalesce(p_role, '')))
      using errcode = '42704';
  end if;

  if p_senha is null or quira_crypto.crypt(p_senha, v_hash) <> v_hash then
    raise exception 'ORA-01979: senha inválida para a role % (invalid password for role)', upper(btrim(p_role))
      using errcode = '28P01';
  end if;
end
$$;

grant execute on function quira.permissao_empresa(numeric), quira.set_nls_parameters(),
                          quira.set_role(text, text), quira.id_sessao() to quira_user;
