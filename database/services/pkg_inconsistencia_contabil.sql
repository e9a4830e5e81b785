-- Package PKG_INCONSISTENCIA_CONTABIL: consistency of the on-line accounting.
--
-- Accounting batches (QUIRA_FIS.LOTE_CONTABIL) wait in SITUACAO 'P' until they
-- are accounted ('C'). Accounting a batch checks it; an inconsistent batch is
-- refused with an error whose text begins with "CTB_ONLINE", and stays pending.
-- The error rolls the failed transaction back, so the inconsistencies are
-- recorded afterwards by GRAVA_INCONSISTENCIA, which checks every pending batch
-- again and writes what it finds into QUIRA_FIS.INCONSISTENCIA_CONTABILIZACAO
-- (rows private to the database session); ZERA_INCONSISTENCIA clears them.
--
-- Ways to get a "CTB_ONLINE" error:
--   update quira_fis.lote_contabil set situacao = 'C' where chave = <inconsistent batch>;
--   select pkg_inconsistencia_contabil.verifica_ctb_online();      -- any company
--   select pkg_inconsistencia_contabil.verifica_ctb_online(1);     -- company 1

create schema pkg_inconsistencia_contabil;

-- Amount in the Brazilian format: R$ 1.234,56
create function pkg_inconsistencia_contabil.formata_valor(p_valor numeric) returns text
  language sql immutable
  set search_path = pg_catalog, pg_temp
as $$
  select 'R$ ' || translate(to_char(coalesce(p_valor, 0), 'FM999,999,999,990.00'), ',.', '.,')
$$;

-- Inconsistencies of one batch (p_chave), or of every pending batch (p_chave null).
create function pkg_inconsistencia_contabil.inconsistencias(p_chave numeric default null)
  returns table (codigo_empresa numeric,
                 data           timestamp(0) without time zone,
                 chave          numeric,
                 especie        varchar,
                 documento      varchar,
                 descricao_erro text)
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  with lote as (
    select l.*
      from quira_fis.lote_contabil l
     where (p_chave is null and l.situacao = 'P')
        or l.chave = p_chave
  ),
  partida as (
    select l.chave, l.codigo_empresa, la.sequencia, la.conta, la.natureza, la.valor,
           la.codigo_objeto_custo, la.historico,
           cc.codigo_conta_contabil, cc.descricao as descricao_conta, cc.possui_centro_custo,
           (select count(*) from quira_fis.conta_contabil f
             where f.codigo_conta_contabil_pai = cc.codigo_conta_contabil) as filhos,
           (select count(*) from quira_fis.conta_contabil_objeto_custo r
             where r.codigo_conta_contabil = cc.codigo_conta_contabil) as qtd_rateio,
           exists (select 1 from quira_fis.conta_contabil_objeto_custo r
                    where r.codigo_conta_contabil = cc.codigo_conta_contabil
                      and r.codigo_objeto_custo = la.codigo_objeto_custo) as objeto_no_rateio,
           oc.codigo_objeto_custo as objeto_cadastrado,
           oc.ativo as objeto_ativo,
           format('partida %s, %s na conta %s, %s%s',
                  la.sequencia,
                  case la.natureza when 'D' then 'débito' else 'crédito' end,
                  la.conta,
                  pkg_inconsistencia_contabil.formata_valor(la.valor),
                  coalesce(' (' || la.historico || ')', '')) as texto_partida
      from lote l
      join quira_fis.lancamento_contabil la on la.chave = l.chave
      left join lateral (
             select c.*
               from quira_fis.conta_contabil c
              where c.conta = la.conta
                and (c.codigo_empresa = l.codigo_empresa
                     or c.codigo_empresa in (select f.codigo_empresa
                                               from quira_fis.filial f
                                              where f.codigo_empresa_filial = l.codigo_empresa))
              order by (c.codigo_empresa = l.codigo_empresa) desc
              limit 1) cc on true
      left join quira_ger.objeto_custo oc on oc.codigo_objeto_custo = la.codigo_objeto_custo
  ),
  problema as (
    -- a batch without entries
    select l.chave, 1 as ordem,
           'Lote contábil sem lançamentos: não há partidas a contabilizar.' as descricao
      from lote l
     where not exists (select 1 from quira_fis.lancamento_contabil la where la.chave = l.chave)
    union all
    -- debits and credits must balance
    select p.chave, 2,
           format('Lote contábil desbalanceado: o total de débitos (%s) difere do total de créditos (%s); diferença de %s. Partidas do lote: %s.',
                  pkg_inconsistencia_contabil.formata_valor(sum(p.valor) filter (where p.natureza = 'D')),
                  pkg_inconsistencia_contabil.formata_valor(sum(p.valor) filter (where p.natureza = 'C')),
                  pkg_inconsistencia_contabil.formata_valor(abs(coalesce(sum(p.valor) filter (where p.natureza = 'D'), 0)
                                                              - coalesce(sum(p.valor) filter (where p.natureza = 'C'), 0))),
                  string_agg(p.texto_partida, '; ' order by p.sequencia))
      from partida p
     group by p.chave
    having coalesce(sum(p.valor) filter (where p.natureza = 'D'), 0)
        <> coalesce(sum(p.valor) filter (where p.natureza = 'C'), 0)
    union all
    select p.chave, 3,
           format('Conta contábil %s não cadastrada no plano de contas da empresa %s (%s).',
                  p.conta, p.codigo_empresa, p.texto_partida)
      from partida p
     where p.codigo_conta_contabil is null
    union all
    select p.chave, 4,
           format('A conta contábil %s - %s é sintética (possui %s conta(s) filha(s)) e não pode receber lançamentos (%s).',
                  p.conta, p.descricao_conta, p.filhos, p.texto_partida)
      from partida p
     where p.filhos > 0
    union all
    select p.chave, 5,
           format('Objeto de custo não informado em partida(s) cuja conta contábil exige objeto de custo: %s. Informe o objeto de custo conforme a tabela de rateio da conta.',
                  string_agg(p.texto_partida, '; ' order by p.sequencia))
      from partida p
     where p.possui_centro_custo = 1
       and p.codigo_objeto_custo is null
     group by p.chave
    union all
    select p.chave, 6,
           format('A conta contábil %s - %s não admite objeto de custo, mas foi informado o objeto de custo %s (%s).',
                  p.conta, p.descricao_conta, p.codigo_objeto_custo, p.texto_partida)
      from partida p
     where p.possui_centro_custo = 0
       and p.codigo_objeto_custo is not null
    union all
    select p.chave, 7,
           case when p.objeto_cadastrado is null
                then format('Objeto de custo %s não cadastrado (%s).', p.codigo_objeto_custo, p.texto_partida)
                else format('Objeto de custo %s desativado (%s).', p.codigo_objeto_custo, p.texto_partida)
           end
      from partida p
     where p.codigo_objeto_custo is not null
       and coalesce(p.objeto_ativo, 0) <> 1
    union all
    select p.chave, 8,
           format('Objeto de custo %s não permitido para a conta contábil %s - %s: verifique a tabela de rateio (%s).',
                  p.codigo_objeto_custo, p.conta, p.descricao_conta, p.texto_partida)
      from partida p
     where p.possui_centro_custo = 1
       and p.codigo_objeto_custo is not null
       and p.qtd_rateio > 0
       and not p.objeto_no_rateio
    union all
    select p.chave, 9,
           format('Valor de lançamento inválido: deve ser maior que zero (%s).', p.texto_partida)
      from partida p
     where p.valor <= 0
  )
  select l.codigo_empresa, l.data, l.chave, l.especie, l.documento, pr.descricao
    from problema pr
    join lote l on l.chave = pr.chave
   order by l.data, l.especie, l.chave, pr.ordem
$$;

-- Refuses to account an inconsistent batch: raised when SITUACAO becomes 'C'.
create function pkg_inconsistencia_contabil.tg_lote_contabil_ctb_online() returns trigger
  language plpgsql
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_quantidade integer;
begin
  if tg_op = 'INSERT' then
    raise exception 'CTB_ONLINE: o lote contábil % não pode ser incluído já contabilizado: inclua-o pendente (P) com as suas partidas e depois contabilize-o.', new.chave
      using errcode = 'P0001';
  end if;

  select count(*) into v_quantidade
    from pkg_inconsistencia_contabil.inconsistencias(new.chave);

  if v_quantidade > 0 then
    raise exception 'CTB_ONLINE: a contabilização on-line do lote % (empresa %, %, %) foi recusada: % inconsistência(s) contábil(eis) encontrada(s).',
                    new.chave, new.codigo_empresa, new.especie, coalesce(new.documento, 'sem documento'), v_quantidade
      using errcode = 'P0001';
  end if;

  new.data_contabilizacao := coalesce(new.data_contabilizacao, localtimestamp(0));
  new.usuario_contabilizacao := coalesce(new.usuario_contabilizacao, session_user);
  return new;
end
$$;

create trigger tg_lote_contabil_ctb_online_ins
  before insert on quira_fis.lote_contabil
  for each row
  when (new.situacao = 'C')
  execute function pkg_inconsistencia_contabil.tg_lote_contabil_ctb_online();

create trigger tg_lote_contabil_ctb_online_upd
  before update of situacao on quira_fis.lote_contabil
  for each row
  when (new.situacao = 'C' and old.situacao is distinct from 'C')
  execute function pkg_inconsistencia_contabil.tg_lote_contabil_ctb_online();

-- Raises the "CTB_ONLINE" error when pending batches of the company (every
-- company when null) are inconsistent.
create function pkg_inconsistencia_contabil.verifica_ctb_online(p_codigo_empresa numeric default null) returns void
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_quantidade integer;
  v_lotes      integer;
begin
  select count(*), count(distinct i.chave)
    into v_quantidade, v_lotes
    from pkg_inconsistencia_contabil.inconsistencias(null) i
   where p_codigo_empresa is null
      or i.codigo_empresa = p_codigo_empresa;

  if v_quantidade > 0 then
    raise exception 'CTB_ONLINE: contabilização on-line bloqueada: % inconsistência(s) contábil(eis) em % lote(s) pendente(s)%.',
                    v_quantidade, v_lotes,
                    case when p_codigo_empresa is null then '' else ' da empresa ' || p_codigo_empresa end
      using errcode = 'P0001';
  end if;
end
$$;

-- Records the inconsistencies of every pending batch for this database session.
create function pkg_inconsistencia_contabil.grava_inconsistencia() returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
begin
  delete from quira_fis.inconsistencia_contabilizacao i
   where i.sessao = quira.id_sessao();

  insert into quira_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  select i.codigo_empresa, i.data, i.chave, i.especie, i.documento, i.descricao_erro
    from pkg_inconsistencia_contabil.inconsistencias(null) i;
end
$$;

-- Clears what GRAVA_INCONSISTENCIA recorded for this database session.
create function pkg_inconsistencia_contabil.zera_inconsistencia() returns void
  language plpgsql volatile
  set search_path = pg_catalog, pg_temp
as $$
begin
  delete from quira_fis.inconsistencia_contabilizacao i
   where i.sessao = quira.id_sessao();
end
$$;

grant usage on schema pkg_inconsistencia_contabil to quira_user;
grant execute on all functions in schema pkg_inconsistencia_contabil to quira_user;
