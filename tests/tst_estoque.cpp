// The stock routines of the ERP database (stock on hand, issues, average cost, average
// quarterly consumption, pending request and order quantities, latest price) against their straightforward
// computation from the movements and requests, on the demo data and on seeded random
// data written through inserts, back-dated inserts, changes and deletions (which the
// running figures of the movements must follow).
#include "TestDatabase.h"

#include <QTest>
#include <memory>

namespace {

// The straightforward definitions: sums and the walk over a material's whole history.
const char *Referencia = R"SQL(
create function pg_temp.ref_estoque(p_codigo_material numeric, p_codigo_almoxarifado numeric, p_data timestamp)
  returns numeric language sql stable as $$
  select coalesce(sum(case m.tipo_movimento when 'E' then m.quantidade else -m.quantidade end), 0)
    from quira_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material and m.codigo_almoxarifado = p_codigo_almoxarifado
     and (p_data is null or m.data <= p_data) $$;

create function pg_temp.ref_saidas(p_codigo_material numeric, p_de timestamp, p_ate timestamp, p_codigo_empresa numeric)
  returns numeric language sql stable as $$
  select coalesce(sum(m.quantidade), 0)
    from quira_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material and m.tipo_movimento = 'S'
     and (coalesce(p_codigo_empresa, 0) = 0 or m.codigo_empresa = p_codigo_empresa)
     and (p_de is null or m.data >= p_de) and (p_ate is null or m.data <= p_ate) $$;

create function pg_temp.ref_custo(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
  returns numeric language plpgsql stable as $$
declare
  v_mov record; v_saldo numeric := 0; v_custo numeric; v_base numeric;
begin
  for v_mov in
    select m.tipo_movimento, m.quantidade, m.custo_unitario from quira_mat.movimento_estoque m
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
end $$;

create function pg_temp.ref_trimestre(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
  returns numeric language plpgsql stable as $$
begin
  if p_data is null then
    return null;
  end if;
  return round(pg_temp.ref_saidas(p_codigo_material, date_trunc('month', p_data) - interval '3 months',
                                  date_trunc('month', p_data) - interval '1 second', p_codigo_empresa) / 3, 4);
end $$;

create function pg_temp.ref_pendente(p_codigo_material numeric, p_codigo_almoxarifado numeric, p_codigo_empresa numeric,
                                     p_data timestamp, p_ano_solicitacao numeric, p_numero_solicitacao numeric)
  returns numeric language sql stable as $$
  select coalesce(sum(s.quantidade), 0)
    from quira_mat.solicitacao_compra s
   where s.codigo_material = p_codigo_material
     and (coalesce(p_codigo_empresa, 0) = 0 or s.codigo_empresa = p_codigo_empresa)
     and (coalesce(p_codigo_almoxarifado, 0) = 0 or s.codigo_almoxarifado = p_codigo_almoxarifado)
     and s.aprovado in ('S', 'P') and s.id_item_compra is null and s.data_baixa is null
     and coalesce(s.ordem_compra, 0) = 0
     and not exists (select 1 from quira_mat.ordem_compra o
                      where o.ano_ordem_compra = s.ano_processo and o.numero_ordem_compra = s.numero_processo)
     and (p_data is null or s.data < date_trunc('day', p_data) + interval '1 day')
     and (p_ano_solicitacao is null or p_numero_solicitacao is null
          or s.ano_solicitacao <> p_ano_solicitacao or s.numero_solicitacao <> p_numero_solicitacao) $$;

create function pg_temp.ref_oc_pendente(p_codigo_material numeric, p_codigo_empresa numeric)
  returns numeric language sql stable as $$
  select coalesce(sum(i.quantidade - i.quantidade_recebida), 0)
    from quira_mat.item_ordem_compra i
    join quira_mat.ordem_compra o on o.ano_ordem_compra = i.ano_ordem_compra and o.numero_ordem_compra = i.numero_ordem_compra
   where i.codigo_material = p_codigo_material and o.situacao = 'A'
     and i.quantidade > i.quantidade_recebida
     and (coalesce(p_codigo_empresa, 0) = 0 or o.codigo_empresa = p_codigo_empresa) $$;

create function pg_temp.ref_ultima_compra(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
  returns numeric language sql stable as $$
  select i.valor_unitario
    from quira_mat.item_ordem_compra i
    join quira_mat.ordem_compra o on o.ano_ordem_compra = i.ano_ordem_compra and o.numero_ordem_compra = i.numero_ordem_compra
   where i.codigo_material = p_codigo_material and o.situacao <> 'C'
     and (coalesce(p_codigo_empresa, 0) = 0 or o.codigo_empresa = p_codigo_empresa)
     and (p_data is null or o.data_emissao < date_trunc('day', p_data) + interval '1 day')
   order by o.data_emissao desc, o.ano_ordem_compra desc, o.numero_ordem_compra desc, i.item desc
   limit 1 $$;

-- Moments to ask about: none (everything), exact times of movements, a second
-- before them, before any movement and now.
create temporary table momento as
select null::timestamp as m
union select * from (select data from quira_mat.movimento_estoque order by random() limit 12) x
union select * from (select data - interval '1 second' from quira_mat.movimento_estoque order by random() limit 6) x
union select '2000-01-01'::timestamp
union select localtimestamp(0);

create temporary table empresa as
select e from (values (null::numeric), (0), (1), (2), (3), (4), (6), (99)) v (e);
)SQL";

// Random movements of the demo's stocked materials, written as an ERP writes them:
// one large insert (many movements at the same second), back-dated single inserts,
// changes of quantity, cost, date, type and warehouse, deletions; then random
// requests in every state.
const char *Aleatorio = R"SQL(
select setseed(0.31415);

insert into quira_mat.movimento_estoque
       (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento, quantidade, custo_unitario)
select a.codigo_empresa, e.codigo_almoxarifado, e.codigo_material,
       date_trunc('hour', localtimestamp(0) - interval '700 days' * random()),
       t.tipo, t.quantidade, case when t.tipo = 'E' and random() > 0.1 then round((1 + 100 * random())::numeric, 4) end
  from quira_mat.estoque e
  join quira_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
 cross join generate_series(1, 60) i
 cross join lateral (select case when random() < 0.25 then 'E' else 'S' end as tipo,
                            round((1 + 40 * random())::numeric, 2) as quantidade
                      where i > 0) t
 order by random();

do $$
declare
  v record;
begin
  for v in select e.codigo_material, e.codigo_almoxarifado, a.codigo_empresa, k
             from quira_mat.estoque e
             join quira_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
            cross join generate_series(1, 3) k
            order by random() loop
    insert into quira_mat.movimento_estoque
           (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento, quantidade, custo_unitario)
    values (v.codigo_empresa, v.codigo_almoxarifado, v.codigo_material,
            date_trunc('hour', localtimestamp(0) - interval '800 days' * random()),
            case when v.k = 1 then 'E' else 'S' end, round((1 + 80 * random())::numeric, 3),
            case when v.k = 1 then round((5 + 50 * random())::numeric, 4) end);
  end loop;
end $$;

update quira_mat.movimento_estoque set quantidade = quantidade + 7 where id_movimento_estoque % 17 = 0;
update quira_mat.movimento_estoque set custo_unitario = custo_unitario * 2 where id_movimento_estoque % 19 = 0;
update quira_mat.movimento_estoque set data = data - interval '90 days' where id_movimento_estoque % 29 = 0;
update quira_mat.movimento_estoque set tipo_movimento = 'S', custo_unitario = null where id_movimento_estoque % 31 = 0;
update quira_mat.movimento_estoque set codigo_almoxarifado = 20, codigo_empresa = 3
 where id_movimento_estoque % 37 = 0 and codigo_almoxarifado = 2;
delete from quira_mat.movimento_estoque where id_movimento_estoque % 23 = 0;

insert into quira_mat.solicitacao_compra
       (codigo_empresa, codigo_material, quantidade, data, tipo, origem, codigo_almoxarifado, aprovado,
        ano_processo, numero_processo, ordem_compra, data_baixa, id_item_compra)
select a.codigo_empresa, e.codigo_material, round((1 + 50 * random())::numeric, 2),
       date_trunc('minute', localtimestamp(0) - interval '60 days' * random()), 1, 'P',
       case when random() < 0.1 then null else e.codigo_almoxarifado end,
       (array['S', 'P', 'N', null])[1 + floor(random() * 4)::int],
       case when random() < 0.3 then extract(year from current_date - 15) end,
       case when random() < 0.3 then (array[5003, 5004, 7777])[1 + floor(random() * 3)::int] end,
       case when random() < 0.2 then 5003 else 0 end,
       case when random() < 0.2 then localtimestamp(0) - interval '1 day' end,
       case when random() < 0.15 then 1 end
  from quira_mat.estoque e
  join quira_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
 cross join generate_series(1, 8);

insert into quira_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
       data_emissao, situacao)
select 2001, 100 + i, (array[1, 2, 3])[1 + i % 3], 1,
       date_trunc('day', localtimestamp(0) - interval '300 days' * random()) + interval '10 hours',
       (array['A', 'E', 'C', 'A'])[1 + floor(random() * 4)::int]
  from generate_series(1, 60) i;
insert into quira_mat.item_ordem_compra (ano_ordem_compra, numero_ordem_compra, item, codigo_material, quantidade,
       quantidade_recebida, valor_unitario)
select 2001, 100 + i, k, m.codigo_material, 10 + k, floor(random() * 15), round((1 + 99 * random())::numeric, 4)
  from generate_series(1, 60) i
 cross join generate_series(1, 4) k
 cross join lateral (select codigo_material from quira_mat.estoque where i + k > 0 order by random() limit 1) m;
)SQL";

// Each routine over a grid of arguments: columns novo (the routine) and ref; at least
// `minimo` answers.
struct Grade {
    // Used only to label the data rows. The routine that is called is written out in `sql`, so the
    // two have to be changed together.
    const char *funcao;
    // One query that rotinaIgualAReferencia puts behind `create temporary table resultado as`, so
    // its columns must be named `novo` and `ref`. In a `union all` the first branch gives the
    // names, which is why the second branch of the `saidas` grid has none.
    const char *sql;
    // The least number of rows the grid must return, 500 where an entry leaves it out. The grid
    // for quantidade_pendente varies only material and company, so it asks for 60: with 8
    // companies, 8 materials give 64 rows, while 7 would give 56 and fail.
    int minimo = 500;
};
// The grids cross ordinary arguments with odd ones: null and 0 as company, which both mean all
// companies in the references, a company 99 and a material 424242. `momento` adds null for no
// limit, exact movement times, where an exclusive comparison would show, and times one second
// earlier. It holds at most 21 rows (1 + 12 + 6 + 1 + 1), fewer when times coincide, so
// custo_medio is asked at most 21 * 8 = 168 times per material.
const Grade Grades[] = {
    {"estoque_atual_almoxarifado",
     "select quira_mat.estoque_atual_almoxarifado(p.codigo_material, p.codigo_almoxarifado, t.m) novo,"
     "       pg_temp.ref_estoque(p.codigo_material, p.codigo_almoxarifado, t.m) ref"
     "  from (select codigo_material, codigo_almoxarifado from quira_mat.estoque"
     "        union select 1001, 99 union select null, 2 union select 1001, null) p"
     " cross join momento t"},
    {"saidas",
     "select quira_mat.saidas(p.codigo_material, t.m, t.m + i.i, x.e) novo,"
     "       pg_temp.ref_saidas(p.codigo_material, t.m, t.m + i.i, x.e) ref"
     "  from (select distinct codigo_material from quira_mat.estoque union select 424242) p"
     " cross join momento t cross join empresa x"
     " cross join (values (interval '40 days'), (null)) i (i)"
     " union all "
     "select quira_mat.saidas(p.codigo_material, null, t.m, x.e), pg_temp.ref_saidas(p.codigo_material, null, t.m, x.e)"
     "  from (select distinct codigo_material from quira_mat.estoque) p cross join momento t"
     " cross join (values (0), (1)) x (e)"},
    {"custo_medio",
     "select quira_mat.custo_medio(p.codigo_material, t.m, x.e) novo, pg_temp.ref_custo(p.codigo_material, t.m, x.e) ref"
     "  from (select distinct codigo_material from quira_mat.estoque union select 424242) p"
     " cross join momento t cross join empresa x"},
    {"consumo_medio_trimestre",
     "select pkg_solicitacao_compra.consumo_medio_trimestre(p.codigo_material, t.m, x.e) novo,"
     "       pg_temp.ref_trimestre(p.codigo_material, t.m, x.e) ref"
     "  from (select distinct codigo_material from quira_mat.estoque) p cross join momento t cross join empresa x"},
    {"quantidade_solicitacao",
     "select pkg_solicitacao_compra.quantidade_solicitacao(p.codigo_material, w.w, x.e, d.d, s.ano, s.num) novo,"
     "       pg_temp.ref_pendente(p.codigo_material, w.w, x.e, d.d, s.ano, s.num) ref"
     "  from (select distinct codigo_material from quira_mat.solicitacao_compra) p"
     " cross join empresa x"
     " cross join (values (null::numeric), (0), (1), (2), (10), (20)) w (w)"
     " cross join (values (null::timestamp), (localtimestamp(0)), (localtimestamp(0) - interval '20 days'),"
     "                    (date_trunc('day', localtimestamp(0)) - interval '1 second')) d (d)"
     " cross join lateral (select null::numeric ano, null::numeric num"
     "                     union all (select ano_solicitacao, numero_solicitacao from quira_mat.solicitacao_compra z"
     "                                 where z.codigo_material = p.codigo_material order by 2 desc limit 2)) s"},
    {"quantidade_pendente",
     "select pkg_ordem_compra.quantidade_pendente(p.codigo_material, x.e) novo,"
     "       pg_temp.ref_oc_pendente(p.codigo_material, x.e) ref"
     "  from (select distinct codigo_material from quira_mat.item_ordem_compra union select 424242) p"
     " cross join empresa x", 60},
    {"valor_ultima_compra",
     "select pkg_solicitacao_compra.valor_ultima_compra(p.codigo_material, t.m, x.e) novo,"
     "       pg_temp.ref_ultima_compra(p.codigo_material, t.m, x.e) ref"
     "  from (select distinct codigo_material from quira_mat.item_ordem_compra union select 424242) p"
     " cross join momento t cross join empresa x"},
};

} // namespace

// Both tests use databases that are built once. Neither changes the movements: one writes only the
// temporary table `resultado` and the other only reads, so they can run in either order. The
// reference functions and `momento` are temporary and end with the database session, so the two
// databases have to stay open until the last test.
class tst_Estoque : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rotinaIgualAReferencia_data();
    void rotinaIgualAReferencia();
    void saldosCorrentesAcompanhamCadaMovimento();

private:
    // The demo data and the random data, each with the straightforward definitions.
    std::unique_ptr<TestDatabase> m_demo, m_aleatorio;
};

void tst_Estoque::initTestCase()
{
    // The demo data stays as it comes. The random script gets a database of its own, because its
    // updates and deletions also hit movements that were there before.
    m_demo = std::make_unique<TestDatabase>();
    m_aleatorio = std::make_unique<TestDatabase>();
    // This has to run before Referencia, whose `momento` table takes its times from the movements
    // present at its creation; otherwise the random data would be asked about demo times only. The
    // conditions `i > 0` and `i + k > 0` in the script tie the lateral subqueries to the outer
    // row; without them one random draw could serve many rows.
    m_aleatorio->exec(QString::fromLatin1(Aleatorio));
    for (TestDatabase *db : {m_demo.get(), m_aleatorio.get()}) {
        // `momento` chooses movements with `order by random()`, and a seed belongs to one session,
        // so it is set on each connection just before the choice. The draws then repeat from run
        // to run, although the random movements' dates still depend on the current time.
        db->exec(QStringLiteral("select setseed(0.27)"));
        // Temporary functions are found only with the `pg_temp.` prefix, which the grids therefore
        // write out. An example for ref_custo: an entry of 10 at 2.00, an issue of 4, then an
        // entry of 6 at 3.00 give (6 * 2 + 6 * 3) / 12 = 2.5. When the balance is zero or
        // negative, the next entry's cost replaces the average; an entry without a cost raises the
        // balance and leaves the average alone.
        db->exec(QString::fromLatin1(Referencia));
    }
}

void tst_Estoque::rotinaIgualAReferencia_data()
{
    QTest::addColumn<bool>("aleatorio");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("minimo");
    // Seven grids on two databases make 14 rows, and each label names the routine and the data, so
    // a failure can be run again by itself.
    for (bool aleatorio : {false, true})
        for (const Grade &g : Grades)
            QTest::addRow("%s, %s", g.funcao, aleatorio ? "aleatório" : "demo")
                << aleatorio << QString::fromLatin1(g.sql) << g.minimo;
}

// Every answer of the routine, as text (value and scale), is the straightforward one;
// the grid is large and a good part of its answers are neither zero nor null.
void tst_Estoque::rotinaIgualAReferencia()
{
    // The quarter in ref_trimestre is the three full months before the month of the date. For
    // 2024-05-20 it runs from 2024-02-01 00:00:00 to 2024-04-30 23:59:59, so issues of 10, 20 and
    // 5 in it give 35 / 3, rounded to 11.6667. Issues in May do not count, and a null date gives
    // null.
    QFETCH(bool, aleatorio);
    // Limits differ between the references. Movements count up to the exact second, but requests
    // and orders count by whole days: 2024-03-10 00:00:00 and 2024-03-10 23:59:59 both let in
    // everything before 2024-03-11 00:00:00. The grid for quantidade_solicitacao asks about the
    // last second of yesterday for this reason, since today's requests must then stay out.
    QFETCH(QString, grade);
    QFETCH(int, minimo);
    TestDatabase &db = aleatorio ? *m_aleatorio : *m_demo;
    // Both columns are computed once and stored, so the queries that follow judge the same
    // answers. Data rows for one database share its connection, so the table left by the previous
    // row has to be dropped first.
    db.exec(QStringLiteral("drop table if exists resultado; create temporary table resultado as ") + grade);
    const int total = db.scalar(QStringLiteral("select count(*) from resultado")).toInt();
    // For a null `ref` the condition is null and the row is dropped, so neither zeros nor nulls
    // are counted.
    const int significativos = db.scalar(QStringLiteral("select count(*) from resultado where ref <> 0")).toInt();
    // `is distinct from` treats two nulls as equal and a null against a value as different, where
    // `<>` would give null and hide the row. The coalesce is needed because joining text with null
    // gives null, which string_agg skips. Comparing as text makes 1.5 and 1.50 differ. The limit
    // keeps the report to five pairs, and without differences the result is null, read as empty.
    const QString diferentes = db.scalar(QStringLiteral(
        "select string_agg(coalesce(novo::text, 'null') || ' <> ' || coalesce(ref::text, 'null'), '; ')"
        "  from (select * from resultado where novo::text is distinct from ref::text limit 5) d"));
    // Checked before the sizes, so that wrong answers are reported with their values and not
    // hidden behind a failure about the grid.
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes));
    // A grid without rows has no differences and would pass the check above. For stock on hand,
    // with 21 moments, 24 pairs of material and warehouse give 504 rows and 23 would give 483, too
    // few.
    QVERIFY2(total >= minimo, qPrintable(QString::number(total)));
    // At least one answer in twenty must be neither zero nor null, or two routines that return
    // nothing useful would agree. Multiplying avoids integer division: of 504 answers 26 are
    // enough (520), while 25 are not (500).
    QVERIFY2(significativos * 20 >= total, qPrintable(QStringLiteral("%1 of %2").arg(significativos).arg(total)));
}

// The running figures of every movement equal a computation from scratch after a
// mix of inserts, back-dated inserts, changes and deletions.
void tst_Estoque::saldosCorrentesAcompanhamCadaMovimento()
{
    // Uses the random data because its movements were changed, moved and deleted after they were
    // first written. An entry of 10 and an issue of 4 have running balances 10 and 6; an issue of
    // 3 dated before them must turn the sequence into -3, 7, 3, so one late insert affects every
    // later row of the group.
    TestDatabase &db = *m_aleatorio;
    // The three windows match the three groups of stored figures: material with warehouse,
    // material with company, and material alone. All order by date and then by id, because many
    // movements share the same time and the id alone decides which comes first.
    // custo_medio_acumulado returns an array whose first element is compared with the balance and
    // whose second with the average cost.
    const QString errados = db.scalar(QStringLiteral(
        "select count(*) from ("
        " select m.*,"
        "        sum(case m.tipo_movimento when 'E' then m.quantidade else -m.quantidade end)"
        "          over (partition by m.codigo_material, m.codigo_almoxarifado order by m.data, m.id_movimento_estoque) sa,"
        "        quira_mat.custo_medio_acumulado(m.tipo_movimento, m.quantidade, m.custo_unitario)"
        "          over (partition by m.codigo_material, m.codigo_empresa order by m.data, m.id_movimento_estoque) ce,"
        "        quira_mat.custo_medio_acumulado(m.tipo_movimento, m.quantidade, m.custo_unitario)"
        "          over (partition by m.codigo_material order by m.data, m.id_movimento_estoque) ct"
        "   from quira_mat.movimento_estoque m) x"
        " where (saldo_almoxarifado, saldo_empresa, custo_medio_empresa, saldo_total, custo_medio_total)"
        "       is distinct from (sa, ce[1], ce[2], ct[1], ct[2])"));
    // The row comparison treats null costs on both sides as equal, as before the first entry with
    // a cost. It compares numbers and not text, so a difference in scale alone is no error here,
    // unlike in rotinaIgualAReferencia.
    QCOMPARE(errados, QStringLiteral("0"));
    // Without movements the count of wrong rows would also be 0. The script adds 60 + 3 movements
    // for each stock row and then deletes the ids divisible by 23: 30 stock rows would add 1890
    // and lose about 82 of them, well above the limit.
    QVERIFY(db.scalar(QStringLiteral("select count(*) from quira_mat.movimento_estoque")).toInt() > 1500);

}

// No widget or window is used, so an application object without a GUI is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_Estoque)
#include "tst_estoque.moc"
