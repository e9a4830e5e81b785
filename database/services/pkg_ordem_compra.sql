-- Package PKG_ORDEM_COMPRA: purchase orders.

create schema pkg_ordem_compra;

-- Quantity of the material ordered and not yet received in the open purchase
-- orders of the company (of every company when p_codigo_empresa is null or 0).
-- Only the items with something still to receive are read (an item received in
-- full or beyond adds nothing): ix_item_ordem_compra_a_receber holds those alone,
-- a few per material where its purchase history holds thousands. Each one's order
-- is then looked up by its key: the planner cannot tell how few such items there
-- are, and would rather read every open order of the company to match them.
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
  select sum(i.quantidade - i.quantidade_recebida)
    into v_quantidade
    from quira_mat.item_ordem_compra i
   cross join lateral (select 1
                         from quira_mat.ordem_compra o
                        where o.ano_ordem_compra = i.ano_ordem_compra
                          and o.numero_ordem_compra = i.numero_ordem_compra
                          and o.situacao = 'A'
                          and (coalesce(p_codigo_empresa, 0) = 0 or o.codigo_empresa = p_codigo_empresa)
                        limit 1) o
   where i.codigo_material = p_codigo_material
     and i.quantidade > i.quantidade_recebida;
  return coalesce(v_quantidade, 0);
end
$$;

grant usage on schema pkg_ordem_compra to quira_user;
grant execute on all functions in schema pkg_ordem_compra to quira_user;
