-- What every login may do with PostgreSQL's own functions in an ERP database: run by
-- load.sql as a superuser (they belong to the system), before the ERP's objects.
-- Privileges on pg_catalog's functions belong to the database: a database loaded
-- otherwise must get the same statements.
--
-- A login that did not enable the role QUIRA_USER reaches none of the ERP's objects
-- (seguranca.sql). These are the system functions that would still let it act on the
-- ERP or learn about its rows; none of them is used by the module or the ERP's users.

-- Advisory locks: a session could hold the keys with which the stock routines
-- serialise the movements of a material and stall them. Only the owner of the ERP's
-- objects takes them, inside its security-definer routines: the stock's key
-- (quira_mat.bloqueia_materiais_estoque) and the count of wrong role passwords of a
-- session (quira.concede_role_sessao).
select format('revoke execute on function %s from public', p.oid::regprocedure)
  from pg_proc p
 where p.pronamespace = 'pg_catalog'::regnamespace
   and p.proname like '%advisory%'
 order by p.oid \gexec
grant execute on function pg_catalog.pg_advisory_xact_lock(integer, integer),
                          pg_catalog.pg_advisory_lock_shared(integer, integer)
   to quira_dono;

-- Large objects: storage outside every table, which a login could fill without the
-- role. The ERP keeps its files in bytea columns.
revoke execute on function pg_catalog.lo_create(oid), pg_catalog.lo_creat(integer),
                           pg_catalog.lo_from_bytea(oid, bytea),
                           pg_catalog.lo_import(text), pg_catalog.lo_import(text, oid)
  from public;

-- The activity counters and sizes of each table and index (rows inserted, updated,
-- deleted and alive, scans, the time of the last vacuum, bytes): they follow the
-- ERP's work as it happens. Monitoring roles (pg_read_all_stats, pg_monitor) keep them.
select format('revoke execute on function %1$s from public; grant execute on function %1$s to pg_read_all_stats',
              p.oid::regprocedure)
  from pg_proc p
 where p.pronamespace = 'pg_catalog'::regnamespace
   and ((p.proname like 'pg\_stat\_get\_%'
         and p.proname not like 'pg\_stat\_get\_db\_%'
         and p.proname not like 'pg\_stat\_get\_xact\_%'
         and p.proname not like 'pg\_stat\_get\_subscription%'
         and p.pronargs = 1 and p.proargtypes[0] = 'oid'::regtype)
        or p.proname in ('pg_relation_size', 'pg_table_size', 'pg_indexes_size', 'pg_total_relation_size'))
 order by p.oid \gexec
