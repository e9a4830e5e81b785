-- Cluster roles of the ERP: run once per cluster, as a superuser.
--   psql -v ON_ERROR_STOP=1 -d postgres -f database/roles.sql < secrets
-- Idempotent: missing roles are created, existing ones get their password again.
--
-- Each demo login has a password of its own, which comes on standard input in a line
-- "QUIRA_PASSWORD_<LOGIN>=<password>" (QUIRA_PASSWORD_ANA=..., other lines are
-- ignored), as data, never in the text of a statement. Only its SCRAM verifier,
-- computed here, goes into ALTER ROLE, as psql's \password does: the password itself
-- is in no statement and no log.
--
-- quira_dono  NOLOGIN; owns every object of the ERP database (load.sql); holds
--             quira_user with its admin option, to lend it to a session for one
--             transaction (quira.set_role)
-- quira_user  NOLOGIN; holds every privilege on the ERP's objects. No login is its
--             member: a session acts as it only after
--             quira.set_role('QUIRA_USER', <password>) (database/seguranca.sql)
-- ana         demo user: employee, may change the account, every demo company, no restriction
-- bruno       employee without the right to change the account, companies 1 and 2, may not delete
-- carla       employee, company 1 only, may not insert, change or delete
-- diego       login without an employee record, company 1
-- eduardo     employee without a cost object of his own, companies 1 and 3

\set ON_ERROR_STOP on
\set QUIET on

set client_min_messages = warning;

create temporary table segredo (linha text);
\copy segredo from pstdin with (format csv, delimiter E'\x01', quote E'\x02')

-- HMAC-SHA-256 (RFC 2104) and a SCRAM-SHA-256 verifier (RFC 5802, RFC 7677) in the
-- format PostgreSQL stores, with the server's own sha256().
create function pg_temp.bits_bytea(p bit varying) returns bytea
  language sql immutable
as $$
  select decode(string_agg(lpad(to_hex(substring(p from i * 8 + 1 for 8)::bit(8)::integer), 2, '0'), '' order by i), 'hex')
    from generate_series(0, length(p) / 8 - 1) i
$$;

create function pg_temp.xor_bytea(a bytea, b bytea) returns bytea
  language sql immutable
as $$
  select pg_temp.bits_bytea(('x' || encode(a, 'hex'))::bit varying # ('x' || encode(b, 'hex'))::bit varying)
$$;

-- The key padded to the block and combined with the inner and the outer pad.
create function pg_temp.chaves_hmac(p_chave bytea, out p_interna bytea, out p_externa bytea)
  language sql immutable
as $$
  select pg_temp.xor_bytea(k.k, decode(repeat('36', 64), 'hex')),
         pg_temp.xor_bytea(k.k, decode(repeat('5c', 64), 'hex'))
    from (select c.c || decode(repeat('00', 64 - length(c.c)), 'hex') as k
            from (select case when length(p_chave) > 64 then sha256(p_chave) else p_chave end as c) c) k
$$;

create function pg_temp.hmac(p_chave bytea, p_texto bytea) returns bytea
  language sql immutable
as $$
  select sha256(k.p_externa || sha256(k.p_interna || p_texto)) from pg_temp.chaves_hmac(p_chave) k
$$;

create function pg_temp.verificador_scram(p_senha text) returns text
  language plpgsql volatile
as $$
declare
  v_iteracoes constant integer := 4096;
  v_senha  bytea := convert_to(p_senha, 'UTF8');
  v_sal    bytea := decode(replace(gen_random_uuid()::text, '-', ''), 'hex');
  v_interna bytea;
  v_externa bytea;
  v_u       bytea;
  v_soma    bit varying;
  v_salgada bytea;
begin
  -- Printable ASCII is what SASLprep leaves as it is.
  if p_senha !~ '^[ -~]+$' then
    raise exception 'roles.sql: a senha deve ter somente caracteres ASCII imprimíveis';
  end if;
  -- PBKDF2-HMAC-SHA-256 of the password: the key is the same in every round.
  select k.p_interna, k.p_externa into v_interna, v_externa from pg_temp.chaves_hmac(v_senha) k;
  v_u := sha256(v_externa || sha256(v_interna || v_sal || '\x00000001'::bytea));
  v_soma := ('x' || encode(v_u, 'hex'))::bit varying;
  for i in 2 .. v_iteracoes loop
    v_u := sha256(v_externa || sha256(v_interna || v_u));
    v_soma := v_soma # ('x' || encode(v_u, 'hex'))::bit varying;
  end loop;
  v_salgada := pg_temp.bits_bytea(v_soma);
  return format('SCRAM-SHA-256$%s:%s$%s:%s', v_iteracoes, encode(v_sal, 'base64'),
                encode(sha256(pg_temp.hmac(v_salgada, convert_to('Client Key', 'UTF8'))), 'base64'),
                encode(pg_temp.hmac(v_salgada, convert_to('Server Key', 'UTF8')), 'base64'));
end
$$;

do $$
declare
  v_senha text;
  v_login text;
begin
  if not exists (select 1 from pg_roles where rolname = 'quira_dono') then
    create role quira_dono nologin;
  end if;
  -- The owner's security-definer routines read the start of the calling backend.
  grant pg_read_all_stats to quira_dono;

  if not exists (select 1 from pg_roles where rolname = 'quira_user') then
    create role quira_user nologin;
  end if;
  grant quira_user to quira_dono with admin option;
  -- quira.concede_role_sessao keeps the text of a failed call out of the server's log.
  grant set on parameter log_min_error_statement to quira_dono;

  foreach v_login in array array['ana', 'bruno', 'carla', 'diego', 'eduardo'] loop
    select substr(s.linha, length('QUIRA_PASSWORD_' || upper(v_login) || '=') + 1)
      into v_senha
      from segredo s
     where s.linha like 'QUIRA\_PASSWORD\_' || upper(v_login) || '=_%';
    if v_senha is null then
      raise exception 'roles.sql: informe a senha do usuário % na entrada padrão, numa linha QUIRA_PASSWORD_%=...',
                      v_login, upper(v_login);
    end if;
    if not exists (select 1 from pg_roles where rolname = v_login) then
      execute format('create role %I login inherit', v_login);
    end if;
    -- Logins of an earlier setup were members of quira_user.
    if exists (select 1
                 from pg_auth_members m
                 join pg_roles r on r.oid = m.roleid
                 join pg_roles u on u.oid = m.member
                where r.rolname = 'quira_user'
                  and u.rolname = v_login) then
      execute format('revoke quira_user from %I', v_login);
    end if;
    execute format('alter role %I login inherit password %L', v_login, pg_temp.verificador_scram(v_senha));
  end loop;
end
$$;

drop table segredo;
