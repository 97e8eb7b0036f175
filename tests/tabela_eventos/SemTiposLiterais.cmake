# Fails when a source under RAIZ writes an event kind or an event-row status as a number:
#   MODO sql (default): in SQL, after BDCODTIPO ("BDCODTIPO = 5", "BDCODTIPO in (24, 35)") or
#     BDSTATUS ("BDSTATUS in (-1, 0)", "set BDSTATUS = 6");
#   MODO codigo: in a C++ comparison of a kind code ("TipoEvt == 34", "CodTipo != 33",
#     FN("BDCODTIPO").AsInteger() == 24).
# Kinds reach SQL as parameters or from the table of event kinds, statuses through
# TStatusEvento; a fact of a kind is a column of the table of kinds. A file being converted on
# its own may be listed here for a while.
set(cPendentes)
if(NOT MODO)
  set(MODO sql)
endif()
if(MODO STREQUAL "sql")
  set(cPadrao "BDCODTIPO *(=|in) *\\(?[0-9]|BDSTATUS *(=|<>|in|not in) *\\(?-?[0-9]+[^0-9;]")
  set(cTitulo "Tipo de evento ou situação escrito como número no SQL")
else()
  set(cPadrao
      "(CodTipo|TipoEvt|CODTIPO|TipoArq)[A-Za-z]*(\\(\\)|\"\\)\\.AsInteger\\(\\))? *(==|!=|<=|>=|<|>) *[1-9]")
  set(cTitulo "Tipo de evento comparado com um número no código")
endif()
file(GLOB_RECURSE wFontes "${RAIZ}/*.cpp" "${RAIZ}/*.h")
set(wAchados "")
foreach(wFonte IN LISTS wFontes)
  set(wPendente FALSE)
  foreach(p IN LISTS cPendentes)
    string(FIND "${wFonte}" "/${p}" wPos)
    if(NOT wPos EQUAL -1)
      set(wPendente TRUE)
    endif()
  endforeach()
  if(wPendente)
    continue()
  endif()
  file(STRINGS "${wFonte}" wLinhas REGEX "${cPadrao}")
  foreach(l IN LISTS wLinhas)
    # The contract kind (CodTipoContrato) is not an event kind.
    if(MODO STREQUAL "codigo" AND l MATCHES "TipoContrato")
      continue()
    endif()
    list(APPEND wAchados "${wFonte}: ${l}")
  endforeach()
endforeach()
if(wAchados)
  list(JOIN wAchados "\n" wTexto)
  message(FATAL_ERROR "${cTitulo}:\n${wTexto}")
endif()
