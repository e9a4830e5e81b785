-- Package PKG_SOLICITACAO_COMPRA: figures of the stock panel and of the closing
-- report of purchase requests.

create schema pkg_solicitacao_compra;

-- Average monthly consumption over the three whole months before the month of
-- p_data, by the warehouses of the company (every company when null or 0).
create function pkg_solicitacao_compra.consumo_medio_trimestre(p_codigo_material numeric,
                                                              p_data            timestamp without time zone,
                                                              p_codigo_empresa  numeric)
  returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select round(quira_mat.saidas(p_codigo_material,
                                date_trunc('month', p_data) - interval '3 months',
                                date_trunc('month', p_data) - interval '1 second',
                                p_codigo_empresa) / 3, 4)
   where p_data is not null
$$;

-- Quantity of the material in the other requests still pending
-- (quira_mat.v_solicitacao_pendente) up to the day of p_data. A warehouse or
-- company of 0 (or null) stands for every one; the request (p_ano_solicitacao,
-- p_numero_solicitacao) itself is left out.
create function pkg_solicitacao_compra.quantidade_solicitacao(p_codigo_material     numeric,
                                                             p_codigo_almoxarifado numeric,
                                                             p_codigo_empresa      numeric,
                                                             p_data                timestamp without time zone,
                                                             p_ano_solicitacao     numeric,
                                                             p_numero_solicitacao  numeric)
  returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
  set plan_cache_mode = force_custom_plan
as $$
begin
  return (
  select coalesce(sum(s.quantidade), 0)
    from quira_mat.v_solicitacao_pendente s
   where s.codigo_material = p_codigo_material
     and (coalesce(p_codigo_empresa, 0) = 0 or s.codigo_empresa = p_codigo_empresa)
     and (coalesce(p_codigo_almoxarifado, 0) = 0 or s.codigo_almoxarifado = p_codigo_almoxarifado)
     and (p_data is null or s.data < date_trunc('day', p_data) + interval '1 day')
     and (p_ano_solicitacao is null or p_numero_solicitacao is null
          or s.ano_solicitacao <> p_ano_solicitacao
          or s.numero_solicitacao <> p_numero_solicitacao)
  );
end
$$;

-- Unit price of the latest purchase of the material by the company (every
-- company when null or 0) issued up to the day of p_data; cancelled orders do
-- not count. Null when the material was never bought.
create function pkg_solicitacao_compra.valor_ultima_compra(p_codigo_material numeric,
                                                          p_data            timestamp without time zone,
                                                          p_codigo_empresa  numeric)
  returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
  set plan_cache_mode = force_custom_plan
as $$
declare
  v_valor numeric;
  v_ate   timestamp without time zone := coalesce(date_trunc('day', p_data) + interval '1 day', 'infinity');
begin
  if coalesce(p_codigo_empresa, 0) = 0 then
    select i.valor_unitario
      into v_valor
      from quira_mat.item_ordem_compra i
      join quira_mat.ordem_compra o
        on o.ano_ordem_compra = i.ano_ordem_compra
       and o.numero_ordem_compra = i.numero_ordem_compra
     where i.codigo_material = p_codigo_material
       and o.situacao <> 'C'
       and o.data_emissao < v_ate
     order by o.data_emissao desc, o.ano_ordem_compra desc, o.numero_ordem_compra desc, i.item desc
     limit 1;
  else
    select i.valor_unitario
      into v_valor
      from quira_mat.item_ordem_compra i
      join quira_mat.ordem_compra o
        on o.ano_ordem_compra = i.ano_ordem_compra
       and o.numero_ordem_compra = i.numero_ordem_compra
     where i.codigo_material = p_codigo_material
       and o.situacao <> 'C'
       and o.codigo_empresa = p_codigo_empresa
       and o.data_emissao < v_ate
     order by o.data_emissao desc, o.ano_ordem_compra desc, o.numero_ordem_compra desc, i.item desc
     limit 1;
  end if;
  return v_valor;
end
$$;

grant usage on schema pkg_solicitacao_compra to quira_user;
grant execute on all functions in schema pkg_solicitacao_compra to quira_user;
