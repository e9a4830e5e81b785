-- Plain routines of the schema QUIRA_MAT: stock on hand, issues (consumption)
-- and average cost, all computed from QUIRA_MAT.MOVIMENTO_ESTOQUE.
--
-- The stock on hand and the average cost at a moment are running figures: the
-- triggers below keep them on every movement, in the order (DATA,
-- ID_MOVIMENTO_ESTOQUE) of its material's series (per warehouse, per company,
-- all companies), so a question reads the latest movement up to that moment
-- instead of summing or walking the material's whole history. Issues of a
-- period are one range read of an index. Each routine has one branch per case
-- (company given or not), so that every plan uses an index range; the routines
-- whose cost depends on how busy the material is are planned for the values of
-- each call (plan_cache_mode), as a plan made for an average material misleads on
-- a busy one.

-- One step of the moving average cost: the state (balance, cost) after a
-- movement. Each entry with a cost re-weighs the cost of the balance on hand
-- (a negative balance weighs nothing); an entry without cost and every issue
-- change only the balance. A movement of type 'I' sets the state to
-- (p_quantidade, p_custo_unitario): it seeds a series that is recomputed from
-- the middle.
create function quira_mat.custo_medio_passo(p_estado          numeric[],
                                            p_tipo_movimento  char,
                                            p_quantidade      numeric,
                                            p_custo_unitario  numeric)
  returns numeric[]
  language plpgsql immutable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_saldo numeric := coalesce(p_estado[1], 0);
  v_custo numeric := p_estado[2];
  v_base  numeric;
begin
  if p_tipo_movimento = 'I' then
    return array[p_quantidade, p_custo_unitario];
  end if;
  if p_tipo_movimento = 'E' then
    if p_custo_unitario is not null then
      v_base := greatest(v_saldo, 0);
      if v_custo is null or v_base = 0 then
        v_custo := p_custo_unitario;
      else
        v_custo := (v_base * v_custo + p_quantidade * p_custo_unitario) / (v_base + p_quantidade);
      end if;
    end if;
    v_saldo := v_saldo + p_quantidade;
  else
    v_saldo := v_saldo - p_quantidade;
  end if;
  return array[v_saldo, v_custo];
end
$$;

-- The state {balance, cost} after the last movement of the (ordered) frame.
create aggregate quira_mat.custo_medio_acumulado(char, numeric, numeric) (
  sfunc = quira_mat.custo_medio_passo,
  stype = numeric[]
);

-- Recomputes the running columns of one series of a material from the position
-- (p_data, p_id) on, seeded by the state after the movement before it. p_serie
-- 'almoxarifado': the material in the warehouse p_chave; 'empresa': in the
-- company p_chave; 'total': in every company (p_chave not used).
create function quira_mat.recalcula_serie_estoque(p_serie           text,
                                                  p_codigo_material numeric,
                                                  p_chave           numeric,
                                                  p_data            timestamp without time zone,
                                                  p_id              numeric)
  returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_filtro text;
  v_saldo  text;
  v_custo  text;
begin
  case p_serie
    when 'almoxarifado' then
      v_filtro := 'and x.codigo_almoxarifado = $2';
      v_saldo := 'saldo_almoxarifado';
    when 'empresa' then
      v_filtro := 'and x.codigo_empresa = $2';
      v_saldo := 'saldo_empresa';
      v_custo := 'custo_medio_empresa';
    when 'total' then
      v_filtro := '';
      v_saldo := 'saldo_total';
      v_custo := 'custo_medio_total';
  end case;
  execute format($f$
    update quira_mat.movimento_estoque m
       set %1$I = c.estado[1] %3$s
      from (select x.id_movimento_estoque,
                   quira_mat.custo_medio_acumulado(x.tipo_movimento, x.quantidade, x.custo_unitario)
                     over (order by x.data, x.id_movimento_estoque rows unbounded preceding) estado
              from (select *
                      from (select -1::numeric id_movimento_estoque, '-infinity'::timestamp data,
                                   'I'::char tipo_movimento, x.%1$I quantidade, %4$s custo_unitario
                              from quira_mat.movimento_estoque x
                             where x.codigo_material = $1 %2$s
                               and (x.data, x.id_movimento_estoque) < ($3, $4)
                             order by x.data desc, x.id_movimento_estoque desc
                             limit 1) anterior
                    union all
                    select x.id_movimento_estoque, x.data, x.tipo_movimento, x.quantidade, x.custo_unitario
                      from quira_mat.movimento_estoque x
                     where x.codigo_material = $1 %2$s
                       and (x.data, x.id_movimento_estoque) >= ($3, $4)) x) c
     where m.id_movimento_estoque = c.id_movimento_estoque
       and (m.%1$I, %5$s) is distinct from (c.estado[1], %6$s)$f$,
    v_saldo, v_filtro,
    case when v_custo is null then '' else format(', %I = c.estado[2]', v_custo) end,
    case when v_custo is null then 'null::numeric' else format('x.%I', v_custo) end,
    case when v_custo is null then 'null::numeric' else format('m.%I', v_custo) end,
    case when v_custo is null then 'null::numeric' else 'c.estado[2]' end)
  using p_codigo_material, p_chave, p_data, p_id;
end
$$;

-- Position of a movement in its series (what the triggers gather).
create type quira_mat.posicao_movimento as (
  codigo_material     numeric,
  codigo_empresa      numeric,
  codigo_almoxarifado numeric,
  data                timestamp without time zone,
  id                  numeric
);

-- Locks the materials' stock series in code order for the rest of the transaction, so
-- two sessions moving the same material take turns. The advisory locks are the
-- owner's alone (database/catalogo.sql): no session can hold these keys by itself.
create function quira_mat.bloqueia_materiais_estoque(p_materiais numeric[])
  returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_material numeric;
begin
  for v_material in select distinct m from unnest(p_materiais) m where m is not null order by 1 loop
    perform pg_advisory_xact_lock(1297, hashtext(v_material::text));
  end loop;
end
$$;

-- Recomputes every series touched by the movements at these positions, each from
-- its earliest touched position, with the materials locked.
create function quira_mat.recalcula_posicoes_estoque(p_posicoes quira_mat.posicao_movimento[])
  returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
declare
  v record;
begin
  perform quira_mat.bloqueia_materiais_estoque(array(select p.codigo_material from unnest(p_posicoes) p));
  for v in select distinct on (p.codigo_material, p.codigo_almoxarifado) p.*
             from unnest(p_posicoes) p
            order by p.codigo_material, p.codigo_almoxarifado, p.data, p.id loop
    perform quira_mat.recalcula_serie_estoque('almoxarifado', v.codigo_material, v.codigo_almoxarifado, v.data, v.id);
  end loop;
  for v in select distinct on (p.codigo_material, p.codigo_empresa) p.*
             from unnest(p_posicoes) p
            order by p.codigo_material, p.codigo_empresa, p.data, p.id loop
    perform quira_mat.recalcula_serie_estoque('empresa', v.codigo_material, v.codigo_empresa, v.data, v.id);
  end loop;
  for v in select distinct on (p.codigo_material) p.*
             from unnest(p_posicoes) p
            order by p.codigo_material, p.data, p.id loop
    perform quira_mat.recalcula_serie_estoque('total', v.codigo_material, null, v.data, v.id);
  end loop;
end
$$;

-- Statement triggers: the positions that inserted, deleted or changed movements
-- held (old and new places). A change of the running columns alone touches nothing,
-- so the recomputation's own update ends here.
create function quira_mat.tg_movimento_estoque_saldo()
  returns trigger
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_posicoes quira_mat.posicao_movimento[];
begin
  if tg_op = 'INSERT' then
    select array_agg(row(n.codigo_material, n.codigo_empresa, n.codigo_almoxarifado, n.data,
                         n.id_movimento_estoque)::quira_mat.posicao_movimento)
      into v_posicoes
      from novos n;
  elsif tg_op = 'DELETE' then
    select array_agg(row(o.codigo_material, o.codigo_empresa, o.codigo_almoxarifado, o.data,
                         o.id_movimento_estoque)::quira_mat.posicao_movimento)
      into v_posicoes
      from antigos o;
  else
    -- Old and new places of the rows whose position or quantities changed.
    select array_agg(t.p)
      into v_posicoes
      from (select row(o.codigo_material, o.codigo_empresa, o.codigo_almoxarifado, o.data,
                       o.id_movimento_estoque)::quira_mat.posicao_movimento p
              from antigos o
             where not exists (select 1 from novos n
                                where (n.id_movimento_estoque, n.codigo_material, n.codigo_empresa,
                                       n.codigo_almoxarifado, n.data, n.tipo_movimento, n.quantidade,
                                       n.custo_unitario)
                                      is not distinct from
                                      (o.id_movimento_estoque, o.codigo_material, o.codigo_empresa,
                                       o.codigo_almoxarifado, o.data, o.tipo_movimento, o.quantidade,
                                       o.custo_unitario))
            union all
            select row(n.codigo_material, n.codigo_empresa, n.codigo_almoxarifado, n.data,
                       n.id_movimento_estoque)::quira_mat.posicao_movimento
              from novos n
             where not exists (select 1 from antigos o
                                where (n.id_movimento_estoque, n.codigo_material, n.codigo_empresa,
                                       n.codigo_almoxarifado, n.data, n.tipo_movimento, n.quantidade,
                                       n.custo_unitario)
                                      is not distinct from
                                      (o.id_movimento_estoque, o.codigo_material, o.codigo_empresa,
                                       o.codigo_almoxarifado, o.data, o.tipo_movimento, o.quantidade,
                                       o.custo_unitario))) t;
  end if;
  if v_posicoes is not null then
    perform quira_mat.recalcula_posicoes_estoque(v_posicoes);
  end if;
  return null;
end
$$;

create trigger tg_movimento_estoque_saldo_ins after insert on quira_mat.movimento_estoque
  referencing new table as novos
  for each statement execute function quira_mat.tg_movimento_estoque_saldo();
create trigger tg_movimento_estoque_saldo_upd after update on quira_mat.movimento_estoque
  referencing old table as antigos new table as novos
  for each statement execute function quira_mat.tg_movimento_estoque_saldo();
create trigger tg_movimento_estoque_saldo_del after delete on quira_mat.movimento_estoque
  referencing old table as antigos
  for each statement execute function quira_mat.tg_movimento_estoque_saldo();

-- Stock on hand of a material in a warehouse at a moment: entries minus issues
-- up to p_data (every movement when p_data is null).
create function quira_mat.estoque_atual_almoxarifado(p_codigo_material     numeric,
                                                     p_codigo_almoxarifado numeric,
                                                     p_data                timestamp without time zone)
  returns numeric
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_saldo numeric;
begin
  select m.saldo_almoxarifado
    into v_saldo
    from quira_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material
     and m.codigo_almoxarifado = p_codigo_almoxarifado
     and m.data <= coalesce(p_data, 'infinity')
   order by m.data desc, m.id_movimento_estoque desc
   limit 1;
  return coalesce(v_saldo, 0);
end
$$;

-- Quantity issued (consumed) between p_de and p_ate, both included, by the
-- warehouses of the company (of every company when p_codigo_empresa is null or 0).
create function quira_mat.saidas(p_codigo_material numeric,
                                 p_de              timestamp without time zone,
                                 p_ate             timestamp without time zone,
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
    select sum(m.quantidade)
      into v_quantidade
      from quira_mat.movimento_estoque m
     where m.codigo_material = p_codigo_material
       and m.data between coalesce(p_de, '-infinity') and coalesce(p_ate, 'infinity')
       and m.tipo_movimento = 'S';
  else
    select sum(m.quantidade)
      into v_quantidade
      from quira_mat.movimento_estoque m
     where m.codigo_material = p_codigo_material
       and m.codigo_empresa = p_codigo_empresa
       and m.data between coalesce(p_de, '-infinity') and coalesce(p_ate, 'infinity')
       and m.tipo_movimento = 'S';
  end if;
  return coalesce(v_quantidade, 0);
end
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
  v_custo numeric;
begin
  if coalesce(p_codigo_empresa, 0) = 0 then
    select m.custo_medio_total
      into v_custo
      from quira_mat.movimento_estoque m
     where m.codigo_material = p_codigo_material
       and m.data <= coalesce(p_data, 'infinity')
     order by m.data desc, m.id_movimento_estoque desc
     limit 1;
  else
    select m.custo_medio_empresa
      into v_custo
      from quira_mat.movimento_estoque m
     where m.codigo_material = p_codigo_material
       and m.codigo_empresa = p_codigo_empresa
       and m.data <= coalesce(p_data, 'infinity')
     order by m.data desc, m.id_movimento_estoque desc
     limit 1;
  end if;
  return round(v_custo, 4);
end
$$;

grant execute on function quira_mat.estoque_atual_almoxarifado(numeric, numeric, timestamp without time zone),
                          quira_mat.saidas(numeric, timestamp without time zone, timestamp without time zone, numeric),
                          quira_mat.custo_medio(numeric, timestamp without time zone, numeric),
                          quira_mat.custo_medio_passo(numeric[], char, numeric, numeric),
                          quira_mat.custo_medio_acumulado(char, numeric, numeric),
                          quira_mat.recalcula_serie_estoque(text, numeric, numeric, timestamp without time zone, numeric),
                          quira_mat.recalcula_posicoes_estoque(quira_mat.posicao_movimento[]),
                          quira_mat.bloqueia_materiais_estoque(numeric[]),
                          quira_mat.tg_movimento_estoque_saldo()
   to quira_user;

------------------------------------------------------------------------------
-- The batch list's summary of each batch (schema/quira_mat.sql,
-- RESUMO_SOLICITACAO_LOTE and RESUMO_SOLICITACAO_LOTE_SITUACAO)
------------------------------------------------------------------------------
-- Computes again the summaries of the batches p_lotes from their requests: their
-- situation counts, and their materials' text where p_materiais, its twin array, holds
-- true (requests came or went, or changed material; a material was renamed), of every
-- batch when it is null. The batches are joined, never searched in the array: a
-- statement may touch every batch there is.
create function quira_mat.recalcula_resumo_lotes(p_lotes numeric[], p_materiais boolean[] default null)
  returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
  -- One plan per statement for every call: a join over the batches by their keys serves
  -- one batch as well as all of them, and planning each call anew cost more than the rest.
  set plan_cache_mode = force_generic_plan
as $$
begin
  p_materiais := coalesce(p_materiais, array_fill(true, array[cardinality(p_lotes)]));
  -- First each batch's summary row is written (created with the batch's first request),
  -- in key order, before anything is read: two sessions changing the same batch take
  -- turns there, and the one that waited reads the other's committed requests in the
  -- statements below (a new snapshot each); under repeatable read it gets a
  -- serialization failure instead of writing a summary that misses them.
  insert into quira_mat.resumo_solicitacao_lote as r (id_solicitacao_lote)
  select l.id_solicitacao_lote
    from unnest(p_lotes) t(id)
    join quira_mat.solicitacao_lote l on l.id_solicitacao_lote = t.id
   order by 1
  on conflict (id_solicitacao_lote) do update set materiais = r.materiais;

  if true = any (p_materiais) then
    update quira_mat.resumo_solicitacao_lote r
       set materiais = x.materiais
      from unnest(p_lotes, p_materiais) t(id, materiais)
      -- The material's name is a probe per request (a subquery the planner keeps as one):
      -- joined, the planner may hash every material for each batch.
     cross join lateral (select left(replace(string_agg(concat(sc.codigo_material, '-',
                                                               (select m.nome from quira_mat.material m
                                                                 where m.codigo_material = sc.codigo_material),
                                                               ';', chr(13)), ''
                                                        order by sc.id_solicitacao_compra), ',', ''), 2000) materiais
                           from quira_mat.solicitacao_compra sc
                          where sc.id_solicitacao_lote = t.id) x
     where t.materiais
       and r.id_solicitacao_lote = t.id;
  end if;

  with antigas as (
    delete from quira_mat.resumo_solicitacao_lote_situacao g
     using unnest(p_lotes) t(id)
     where g.id_solicitacao_lote = t.id
  )
  insert into quira_mat.resumo_solicitacao_lote_situacao
         (id_solicitacao_lote, aprovado, numero_processo, ordem_compra, data_baixa, quantidade)
  select sc.id_solicitacao_lote, sc.aprovado,
         case when coalesce(sc.numero_processo, 0) <> 0 then 1 else 0 end,
         sign(coalesce(sc.ordem_compra, 0)), max(sc.data_baixa), count(*)
    from unnest(p_lotes) t(id)
    join quira_mat.solicitacao_compra sc on sc.id_solicitacao_lote = t.id
   group by sc.id_solicitacao_lote, sc.aprovado, 3, 4, sc.data_baixa is null;
end
$$;

-- Statement triggers of the requests: the batches that inserted or deleted requests
-- belonged to, and, of a change, the old and new batches of the requests whose batch,
-- material or situation columns changed (the others leave the summary as it is); the
-- materials' text only where a request came, went or changed material.
create function quira_mat.tg_solicitacao_compra_resumo_lote()
  returns trigger
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_lotes numeric[];
  v_materiais boolean[];
begin
  if tg_op = 'INSERT' then
    select array_agg(distinct n.id_solicitacao_lote) into v_lotes
      from novos n
     where n.id_solicitacao_lote is not null;
  elsif tg_op = 'DELETE' then
    select array_agg(distinct o.id_solicitacao_lote) into v_lotes
      from antigos o
     where o.id_solicitacao_lote is not null;
  else
    -- Each request's old and new row (paired by key, so that the statement costs one
    -- hash join whatever it touched): where its summary columns changed, its old and
    -- new batch; where its batch or material changed too, their materials' text.
    with mudou as (
      select o.id_solicitacao_lote antigo, n.id_solicitacao_lote novo,
             (o.id_solicitacao_lote, o.codigo_material) is distinct from (n.id_solicitacao_lote, n.codigo_material) materiais
        from antigos o
        full join novos n on n.id_solicitacao_compra = o.id_solicitacao_compra
       where (o.id_solicitacao_lote, o.codigo_material, o.aprovado, o.numero_processo, o.ordem_compra, o.data_baixa)
             is distinct from
             (n.id_solicitacao_lote, n.codigo_material, n.aprovado, n.numero_processo, n.ordem_compra, n.data_baixa)
    )
    select array_agg(l.lote order by l.lote), array_agg(l.materiais order by l.lote)
      into v_lotes, v_materiais
      from (select l.lote, bool_or(l.materiais) materiais
              from mudou m
             cross join lateral (values (m.antigo, m.materiais), (m.novo, m.materiais)) l(lote, materiais)
             where l.lote is not null
             group by l.lote) l;
  end if;
  if v_lotes is not null then
    -- An insert or a deletion (no v_materiais) changes the materials of every batch it touched.
    perform quira_mat.recalcula_resumo_lotes(v_lotes, v_materiais);
  end if;
  return null;
end
$$;

create trigger tg_solicitacao_compra_resumo_lote_ins after insert on quira_mat.solicitacao_compra
  referencing new table as novos
  for each statement execute function quira_mat.tg_solicitacao_compra_resumo_lote();
create trigger tg_solicitacao_compra_resumo_lote_upd after update on quira_mat.solicitacao_compra
  referencing old table as antigos new table as novos
  for each statement execute function quira_mat.tg_solicitacao_compra_resumo_lote();
create trigger tg_solicitacao_compra_resumo_lote_del after delete on quira_mat.solicitacao_compra
  referencing old table as antigos
  for each statement execute function quira_mat.tg_solicitacao_compra_resumo_lote();

-- A material's new name reaches the materials' text of the batches that request it.
create function quira_mat.tg_material_resumo_lote()
  returns trigger
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_lotes numeric[];
begin
  select array_agg(distinct sc.id_solicitacao_lote) into v_lotes
    from novos n
    join antigos o on o.codigo_material = n.codigo_material
    join quira_mat.solicitacao_compra sc on sc.codigo_material = n.codigo_material
   where o.nome is distinct from n.nome
     and sc.id_solicitacao_lote is not null;
  if v_lotes is not null then
    perform quira_mat.recalcula_resumo_lotes(v_lotes);
  end if;
  return null;
end
$$;

create trigger tg_material_resumo_lote after update on quira_mat.material
  referencing old table as antigos new table as novos
  for each statement execute function quira_mat.tg_material_resumo_lote();
