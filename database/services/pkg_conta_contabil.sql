-- Package PKG_CONTA_CONTABIL: the hierarchy of the chart of accounts.

create schema pkg_conta_contabil;

-- Number of sub-accounts of an account: 0 for a leaf (an account that may
-- receive entries), greater than 0 for a summary account.
create function pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select count(*)::numeric
    from quira_fis.conta_contabil c
   where c.codigo_conta_contabil_pai = p_codigo_conta_contabil
$$;

grant usage on schema pkg_conta_contabil to quira_user;
grant execute on all functions in schema pkg_conta_contabil to quira_user;
