# Localisation tables.
#
# Every translations/<area>_<code>.ts is compiled by lrelease and put into the resources as
# ":/i18n/<area>_<code>.qm". <area> names the part of the program that owns the texts
# (foundation, voice, app, translate, ...; no "_" in it); <code> is one of the 19 interface-language
# codes: zh-Hans zh-Hant en fr ja ar de id it ko fa pl pt ru es th tr uk vi.
# HLMLocalizedString looks a text up in every area's table of the chosen code (file-name order,
# first translation wins; a text found nowhere is shown as its Chinese source).
#
# To add texts, add or edit your own area's files; no CMake change is needed. The format is plain
# Qt Linguist XML, one context named "Lumora", the Chinese source text as <source>:
#
#   <?xml version="1.0" encoding="utf-8"?>
#   <!DOCTYPE TS>
#   <TS version="2.1" language="en">
#   <context>
#       <name>Lumora</name>
#       <message>
#           <source>请说话······</source>
#           <translation>Please speak...</translation>
#       </message>
#   </context>
#   </TS>
#
# A message with an empty <translation type="unfinished"></translation> is left out of the table,
# so its source text is shown. Escape &, < and > in texts as XML requires.
#
# scripts/check-translations (run by scripts/test) keeps the tables complete: every area has all 19
# tables with the same texts, every entry is finished and keeps the placeholders and line breaks
# of its source, and every text looked up in src/ has an entry. Looked-up texts are the literals
# given to the lookup or to a helper of the same file that passes its parameter on, and the
# shown texts of .ui files unless marked notr="true" (mark the ones the code never looks up).
file(GLOB _lumora_ts CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/translations/*_*.ts")
if(_lumora_ts)
  qt_add_lrelease(lumora_resources
    TS_FILES ${_lumora_ts}
    OPTIONS -silent
    QM_FILES_OUTPUT_VARIABLE _lumora_qm)
  qt_add_resources(lumora_resources "lumora_i18n"
    PREFIX "/i18n"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${_lumora_qm})
endif()
