# Fails when a source under RAIZ writes an event kind as a number after BDCODTIPO
# ("BDCODTIPO = 5", "BDCODTIPO in (24, 35)"): kinds reach SQL as parameters or from the
# table of event kinds. The listed files are being converted on their own.
set(cPendentes
    "framework/uevtPadraoQDR_Drivers.cpp"
    "framework/uevtPadraoQDR_Colaborador.cpp"
    "worker_registration/uevtAdmissaoDorva_Consultas.cpp")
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
  file(STRINGS "${wFonte}" wLinhas REGEX "BDCODTIPO *(=|in) *\\(?[0-9]")
  foreach(l IN LISTS wLinhas)
    list(APPEND wAchados "${wFonte}: ${l}")
  endforeach()
endforeach()
if(wAchados)
  list(JOIN wAchados "\n" wTexto)
  message(FATAL_ERROR "Tipo de evento escrito como número no SQL:\n${wTexto}")
endif()
