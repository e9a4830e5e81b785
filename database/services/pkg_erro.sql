-- Package PKG_ERRO: turns the technical text of a database error into the
-- message shown to the user.
--
-- mensagem_erro(texto):
--   1. keeps the primary message only: severity prefixes ("ERROR:", "ERRO:",
--      "FATAL:" ...) and the SQLSTATE of verbose texts are removed, and so is
--      everything from the first DETAIL/HINT/CONTEXT/QUERY/STATEMENT/LOCATION/
--      LINE line on;
--   2. when the message names a constraint (or, for a not-null failure, a
--      relation and a column) that QUIRA.MENSAGEM_RESTRICAO knows, returns the
--      Portuguese message registered for it. Names are found among the quoted
--      identifiers of the message, so the lookup works whatever the language of
--      the server's messages;
--   3. otherwise returns the cleaned primary message.

create schema pkg_erro;

create function pkg_erro.mensagem_erro(p_mensagem text) returns text
  language plpgsql stable
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_texto     text;
  v_linha     text;
  v_primaria  text := '';
  v_anterior  text;
  v_ids       text[];
  v_id        text;
  v_contype   "char";
  v_tabela    text;
  v_tabela_ref text;
  v_tipo      char(1);
  v_mensagem  text;
begin
  if p_mensagem is null then
    return null;
  end if;

  v_texto := btrim(replace(p_mensagem, E'\r\n', E'\n'), E' \t\n');

  -- 1. the primary message
  foreach v_linha in array string_to_array(v_texto, E'\n') loop
    exit when v_linha ~ '^\s*(DETAIL|HINT|CONTEXT|QUERY|STATEMENT|LOCATION|DETALHE|DICA|CONTEXTO|CONSULTA|COMANDO|LOCAL|LINE [0-9]+|LINHA [0-9]+):';
    v_primaria := v_primaria || case when v_primaria = '' then '' else E'\n' end || v_linha;
  end loop;

  loop
    v_anterior := v_primaria;
    v_primaria := regexp_replace(v_primaria,
      '^\s*(ERROR|ERRO|FATAL|PANIC|WARNING|AVISO|NOTICE|NOTA)\s*:\s*((?=[0-9A-Z]{0,4}[0-9])[0-9A-Z]{5}:\s+)?', '');
    exit when v_primaria = v_anterior;
  end loop;
  v_primaria := btrim(v_primaria, E' \t\n');

  -- 2. a registered constraint among the quoted identifiers
  select array_agg(m.id[1] order by m.ord)
    into v_ids
    from regexp_matches(v_primaria, '"([^"]+)"', 'g') with ordinality as m(id, ord);

  if v_ids is not null then
    foreach v_id in array v_ids loop
      select c.contype, cr.relname, cd.relname
        into v_contype, v_tabela, v_tabela_ref
        from pg_constraint c
        join pg_namespace n on n.oid = c.connamespace
        join pg_class cr on cr.oid = c.conrelid
        left join pg_class cd on cd.oid = c.confrelid
       where c.conname = v_id
         and n.nspname like 'quira%'
       order by c.oid
       limit 1;

      v_tipo := null;
      if found then
        if v_contype in ('p', 'u') then
          v_tipo := 'U';
        elsif v_contype = 'c' then
          v_tipo := 'C';
        elsif v_contype = 'f' then
          -- The first name of the message is the table the statement worked on:
          -- the referenced table when a referenced row was deleted or changed.
          if v_tabela = v_tabela_ref then
            v_tipo := case when v_primaria ~* '(update or delete|atualiza..o ou exclus.o)' then 'R' else 'F' end;
          elsif v_ids[1] = v_tabela_ref then
            v_tipo := 'R';
          else
            v_tipo := 'F';
          end if;
        end if;
      else
        -- a unique index that is not a constraint
        if exists (select 1
                     from pg_class i
                     join pg_namespace n on n.oid = i.relnamespace
                    where i.relname = v_id
                      and i.relkind = 'i'
                      and n.nspname like 'quira%') then
          v_tipo := 'U';
        end if;
      end if;

      if v_tipo is not null then
        select r.mensagem into v_mensagem
          from quira.mensagem_restricao r
         where r.nome_restricao = v_id
           and r.tipo = v_tipo;
        if v_mensagem is not null then
          return v_mensagem;
        end if;
      end if;
    end loop;

    -- not-null failures name a column and its relation
    if array_length(v_ids, 1) >= 2 then
      select r.mensagem into v_mensagem
        from quira.mensagem_restricao r
       where r.tipo = 'N'
         and r.nome_restricao in (lower(v_ids[2] || '.' || v_ids[1]), lower(v_ids[1] || '.' || v_ids[2]))
       order by r.nome_restricao = lower(v_ids[2] || '.' || v_ids[1]) desc
       limit 1;
      if v_mensagem is not null then
        return v_mensagem;
      end if;
    end if;
  end if;

  -- 3. the cleaned primary message
  return case when v_primaria = '' then v_texto else v_primaria end;
end
$$;

grant usage on schema pkg_erro to quira_user;
grant execute on all functions in schema pkg_erro to quira_user;

------------------------------------------------------------------------------
-- Messages of the constraints of batches, requests and their attachments, and
-- of the rows they refer to.
------------------------------------------------------------------------------
insert into quira.mensagem_restricao (nome_restricao, tipo, mensagem) values
  -- batches
  ('pk_solicitacao_lote', 'U', 'Já existe um lote de solicitação de compra com esta chave.'),
  ('fk_solicitacao_lote_empresa', 'F', 'Empresa não cadastrada!'),
  ('fk_solicitacao_lote_almoxarifado', 'F', 'Almoxarifado não cadastrado!'),
  ('fk_solicitacao_lote_funcionario', 'F', 'Funcionário não cadastrado!'),
  ('fk_solicitacao_lote_ordem_servico', 'F', 'Ordem Serviço não cadastrada!'),
  ('ck_solicitacao_lote_descricao', 'C', 'ATENÇÃO! Não foi informada a descrição da Solicitação.'),
  ('ck_solicitacao_lote_origem', 'C', 'Origem do lote inválida: informe P (Padrão), C (Console) ou L (Lote).'),
  ('ck_solicitacao_lote_tipo', 'C', 'Tipo de solicitação inválido: informe 1 (Estoque) ou 2 (Aplicação Direta).'),
  ('ck_solicitacao_lote_prioridade', 'C', 'Prioridade de compra inválida: informe 1 (prioritária) ou 0.'),
  ('solicitacao_lote.descricao', 'N', 'ATENÇÃO! Não foi informada a descrição da Solicitação.'),
  ('solicitacao_lote.codigo_empresa', 'N', 'É necessário informar a empresa do lote de solicitação de compra.'),
  ('solicitacao_lote.data_solicitacao', 'N', 'É necessário informar a data do lote de solicitação de compra.'),
  ('solicitacao_lote.tipo', 'N', 'É necessário informar o tipo da solicitação (Estoque ou Aplicação Direta).'),
  ('solicitacao_lote.origem', 'N', 'É necessário informar a origem do lote de solicitação de compra.'),
  ('solicitacao_lote.prioridade', 'N', 'É necessário informar a prioridade de compra do lote.'),
  ('solicitacao_lote.id_solicitacao_lote', 'N', 'É necessário informar a chave do lote de solicitação de compra.'),
  -- requests
  ('pk_solicitacao_compra', 'U', 'Já existe uma solicitação de compra com esta chave.'),
  ('uk_solicitacao_compra_numero', 'U', 'Já existe uma solicitação de compra com este ano e número.'),
  ('fk_solicitacao_compra_empresa', 'F', 'Empresa não cadastrada!'),
  ('fk_solicitacao_compra_material', 'F', 'Material não Existente !'),
  ('fk_solicitacao_compra_unidade', 'F', 'Unidade de medida não cadastrada!'),
  ('fk_solicitacao_compra_funcionario', 'F', 'Funcionário não cadastrado!'),
  ('fk_solicitacao_compra_almoxarifado', 'F', 'Almoxarifado não cadastrado!'),
  ('fk_solicitacao_compra_ordem_servico', 'F', 'Ordem de Serviço Inexistente ou Encerrada!'),
  ('fk_solicitacao_compra_lote', 'F', 'O lote de solicitação de compra não está gravado. Grave o lote antes de incluir as suas solicitações.'),
  ('fk_solicitacao_compra_lote', 'R', 'Não é possível excluir o lote: existem solicitações de compra vinculadas a ele. Exclua as solicitações do lote antes de excluí-lo.'),
  ('fk_solicitacao_compra_oc_orcamento', 'F', 'Objeto de Custo Inexistente !'),
  ('fk_solicitacao_compra_objeto_custo', 'F', 'Objeto de Custo Inexistente !'),
  ('ck_solicitacao_compra_quantidade', 'C', 'A quantidade deve ser maior ZERO !'),
  ('ck_solicitacao_compra_tipo', 'C', 'Tipo de solicitação inválido: informe 1 (Estoque) ou 2 (Aplicação Direta).'),
  ('ck_solicitacao_compra_origem', 'C', 'Origem da solicitação inválida: informe P (Padrão), C (Console) ou L (Lote).'),
  ('ck_solicitacao_compra_prioridade', 'C', 'Prioridade de compra inválida: informe 1 (prioritária) ou 0.'),
  ('ck_solicitacao_compra_aprovado', 'C', 'Situação de aprovação inválida: informe P (aguardando), S (aprovada) ou N (reprovada).'),
  ('solicitacao_compra.codigo_material', 'N', 'É necessário informar o material da solicitação de compra.'),
  ('solicitacao_compra.quantidade', 'N', 'A quantidade deve ser maior ZERO !'),
  ('solicitacao_compra.codigo_empresa', 'N', 'É necessário informar a empresa da solicitação de compra.'),
  ('solicitacao_compra.data', 'N', 'É necessário informar a data da solicitação de compra.'),
  ('solicitacao_compra.tipo', 'N', 'É necessário informar o tipo da solicitação (Estoque ou Aplicação Direta).'),
  ('solicitacao_compra.ano_solicitacao', 'N', 'É necessário informar o ano da solicitação de compra.'),
  ('solicitacao_compra.numero_solicitacao', 'N', 'É necessário informar o número da solicitação de compra.'),
  ('solicitacao_compra.origem', 'N', 'É necessário informar a origem da solicitação de compra.'),
  ('solicitacao_compra.prioridade', 'N', 'É necessário informar a prioridade de compra da solicitação.'),
  ('solicitacao_compra.ordem_compra', 'N', 'O número da ordem de compra não pode ficar vazio (use 0 enquanto não houver ordem).'),
  -- attachments
  ('pk_solicitacao_compra_anexos', 'U', 'Já existe um anexo com esta chave.'),
  ('fk_solicitacao_compra_anexos_solicitacao', 'F', 'A solicitação de compra do anexo não está gravada. Grave a solicitação antes de anexar arquivos.'),
  ('ck_solicitacao_compra_anexos_enviar', 'C', 'Envia p/ Fornecedor: informe 1 (sim) ou 0 (não).'),
  ('solicitacao_compra_anexos.nome_arquivo', 'N', 'É necessário informar o nome do arquivo anexado.'),
  ('solicitacao_compra_anexos.ano_solicitacao', 'N', 'O anexo precisa pertencer a uma solicitação de compra gravada.'),
  ('solicitacao_compra_anexos.numero_solicitacao', 'N', 'O anexo precisa pertencer a uma solicitação de compra gravada.'),
  -- rows referred to by batches and requests
  ('fk_solicitacao_compra_material', 'R', 'Não é possível excluir o material: existem solicitações de compra para ele.'),
  ('fk_solicitacao_compra_almoxarifado', 'R', 'Não é possível excluir o almoxarifado: existem solicitações de compra para ele.'),
  ('fk_solicitacao_lote_almoxarifado', 'R', 'Não é possível excluir o almoxarifado: existem lotes de solicitação de compra para ele.'),
  ('fk_solicitacao_compra_funcionario', 'R', 'Não é possível excluir o funcionário: ele é solicitante de solicitações de compra.'),
  ('fk_solicitacao_lote_funcionario', 'R', 'Não é possível excluir o funcionário: ele é solicitante de lotes de solicitação de compra.'),
  ('fk_solicitacao_compra_ordem_servico', 'R', 'Não é possível excluir a ordem de serviço: existem solicitações de compra vinculadas a ela.'),
  ('fk_solicitacao_lote_ordem_servico', 'R', 'Não é possível excluir a ordem de serviço: existem lotes de solicitação de compra vinculados a ela.'),
  ('fk_solicitacao_compra_oc_orcamento', 'R', 'Não é possível excluir o objeto de custo: existem solicitações de compra que o utilizam.'),
  ('fk_solicitacao_compra_objeto_custo', 'R', 'Não é possível excluir o objeto de custo: existem solicitações de compra que o utilizam.'),
  ('fk_solicitacao_compra_empresa', 'R', 'Não é possível excluir a empresa: existem solicitações de compra da empresa.'),
  ('fk_solicitacao_lote_empresa', 'R', 'Não é possível excluir a empresa: existem lotes de solicitação de compra da empresa.'),
  ('fk_solicitacao_compra_unidade', 'R', 'Não é possível excluir a unidade de medida: existem solicitações de compra que a utilizam.'),
  ('uk_conversao_unidade_default', 'U', 'O material já possui uma unidade de conversão default.');
