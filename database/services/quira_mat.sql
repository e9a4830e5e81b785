-- Plain routines of the schema QUIRA_MAT: stock on hand, issues (consumption)
-- and average cost, all computed from QUIRA_MAT.MOVIMENTO_ESTOQUE.

-- Stock on hand of a material in a warehouse at a moment: entries minus issues
-- up to p_data (every movement when p_data is null).
create function quira_mat.estoque_atual_almoxarifado(p_codigo_material     numeric,
                                                     p_codigo_almoxarifado numeric,
                                                     p_data                timestamp without time zone)
  returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce(sum(case m.tipo_movimento when 'E' then m.quantidade else -m.quantidade end), 0)
    from quira_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material
     and m.codigo_almoxarifado = p_codigo_almoxarifado
     and (p_data is null or m.data <= p_data)
$$;

-- Quantity issued (consumed) between p_de and p_ate, both included, by the
-- warehouses of the company (of every company when p_codigo_empresa is null or 0).
create function quira_mat.saidas(p_codigo_material numeric,
                                 p_de              timestamp without time zone,
                                 p_ate             timestamp without time zone,
                                 p_codigo_empresa  numeric)
  returns numeric
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce(sum(m.quantidade), 0)
    from quira_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material
     and m.tipo_movimento = 'S'
     and (coalesce(p_codigo_empresa, 0) = 0 or m.codigo_empresa = p_codigo_empresa)
     and (p_de is null or m.data >= p_de)
     and (p_ate is null or m.data <= p_ate)
$$;

-- Moving average cost of a material in the company (every company when
-- p_codigo_empresa is null or 0) at a moment: each entry re-weighs the cost of
-- the balance on hand; issues leave it unchanged. Null when nothing ever came in.
create function quira_mat.custo_medio(p_codigo_material numeric,
                                      p_data            timestamp without time zone,
                                      p_codigo_empresa  numeric)
  returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_mov   record;
  v_saldo numeric := 0;
  v_custo numeric;
  v_base  numeric;
begin
  for v_mov in
    select m.tipo_movimento, m.quantidade, m.custo_unitario
      from quira_mat.movimento_estoque m
     where m.codigo_material = p_codigo_material
       and (coalesce(p_codigo_empresa, 0) = 0 or m.codigo_empresa = p_codigo_empresa)
       and (p_data is null or m.data <= p_data)
     order by m.data, m.id_movimento_estoque
  loop
    if v_mov.tipo_movimento = 'E' then
      if v_mov.custo_unitario is not null then
        v_base := greatest(v_saldo, 0);
        if v_custo is null or v_base = 0 then
          v_custo := v_mov.custo_unitario;
        else
          v_custo := (v_base * v_custo + v_mov.quantidade * v_mov.custo_unitario) / (v_base + v_mov.quantidade);
        end if;
      end if;
      v_saldo := v_saldo + v_mov.quantidade;
    else
      v_saldo := v_saldo - v_mov.quantidade;
    end if;
  end loop;

  return round(v_custo, 4);
end
$$;

grant execute on function quira_mat.estoque_atual_almoxarifado(numeric, numeric, timestamp without time zone),
                          quira_mat.saidas(numeric, timestamp without time zone, timestamp without time zone, numeric),
                          quira_mat.custo_medio(numeric, timestamp without time zone, numeric)
   to quira_user;
