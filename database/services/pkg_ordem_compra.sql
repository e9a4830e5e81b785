-- Package PKG_ORDEM_COMPRA: purchase orders.

create schema pkg_ordem_compra;

-- Quantity of the material ordered and not yet received in the open purchase
-- orders of the company (of every company when p_codigo_empresa is null or 0).
create function pkg_ordem_compra.quantidade_pendente(p_codigo_material numeric,
                                                     p_codigo_empresa  numeric)
  returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
  set plan_cache_mode = force_custom_plan
as $$
declare
  v_quantidade numeric;
begin
  if coalesce(p_codigo_empresa, 0) = 0 then
    select sum(greatest(i.quantidade - i.quantidade_recebida, 0))
      into v_quantidade
      from quira_mat.item_ordem_compra i
      join quira_mat.ordem_compra o
        on o.ano_ordem_compra = i.ano_ordem_compra
       and o.numero_ordem_compra = i.numero_ordem_compra
     where i.codigo_material = p_codigo_material
       and o.situacao = 'A';
  else
    select sum(greatest(i.quantidade - i.quantidade_recebida, 0))
      into v_quantidade
      from quira_mat.item_ordem_compra i
      join quira_mat.ordem_compra o
        on o.ano_ordem_compra = i.ano_ordem_compra
       and o.numero_ordem_compra = i.numero_ordem_compra
     where i.codigo_material = p_codigo_material
       and o.situacao = 'A'
       and o.codigo_empresa = p_codigo_empresa;
  end if;
  return coalesce(v_quantidade, 0);
end
$$;

grant usage on schema pkg_ordem_compra to quira_user;
grant execute on all functions in schema pkg_ordem_compra to quira_user;
