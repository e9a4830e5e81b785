-- Package PKG_QUIRA: the session's current company and the connected user's
-- insert/update/delete restrictions.
--
-- The current company is a setting of the database session ("quira.empresa").
-- Without one, it is the user's default company (QUIRA.USUARIO), else 1.

create schema pkg_quira;

create function pkg_quira.set_empresa(p_codigo_empresa numeric) returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
begin
  -- null clears the setting: the default company applies again
  perform set_config('quira.empresa', coalesce(p_codigo_empresa::text, ''), false);
end
$$;

create function pkg_quira.get_empresa() returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_valor   text := nullif(btrim(current_setting('quira.empresa', true)), '');
  v_empresa numeric;
begin
  if v_valor is not null then
    return v_valor::numeric;
  end if;

  select u.codigo_empresa_padrao
    into v_empresa
    from quira.usuario u
   where u.usuario = lower(session_user::text);

  return coalesce(v_empresa, 1);
end
$$;

-- 1 when the connected user may not insert / change / delete; 0 or null allows it.
create function pkg_quira.get_no_insert() returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select u.no_insert from quira.usuario u where u.usuario = lower(session_user::text)
$$;

create function pkg_quira.get_no_update() returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select u.no_update from quira.usuario u where u.usuario = lower(session_user::text)
$$;

create function pkg_quira.get_no_delete() returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select u.no_delete from quira.usuario u where u.usuario = lower(session_user::text)
$$;

grant usage on schema pkg_quira to quira_user;
grant execute on all functions in schema pkg_quira to quira_user;
