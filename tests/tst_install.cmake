# tst_install: installs the build into a prefix of its own (cmake --install BUILD --prefix PREFIX)
# and checks where the programs land: lumora and lumora-recognize in bin (no program of a generic
# name there), the recogniser module, its decoder process, the Bluetooth LE module and the log
# writer in lib/lumora. Where Debian's model and recordings are installed, the installed lumora-recognize
# recognises a recording with the installed module and decoder process, fails without them, and
# fails on a model that cannot be loaded or recognises nothing, saying why.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P tst_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

foreach(file bin/lumora bin/lumora-recognize lib/lumora/lumora_recognizer.so
    lib/lumora/lumora-speech-decoder lib/lumora/lumora_ble.so lib/lumora/lumora-log)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "${file} is not installed")
  endif()
endforeach()
file(GLOB programs RELATIVE "${PREFIX}/bin" "${PREFIX}/bin/*")
foreach(program IN LISTS programs)
  if(NOT program MATCHES "^lumora")
    message(FATAL_ERROR "bin/${program} is installed: every program in bin is named lumora...")
  endif()
endforeach()

set(data /usr/share/pocketsphinx/test/data)
if(EXISTS "${data}/goforward.raw" AND EXISTS /usr/share/pocketsphinx/model/en-us/en-us/mdef)
  # A data folder of its own: no model of the user's is looked at.
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/data"
      "${PREFIX}/bin/lumora-recognize" "${data}/goforward.raw" en-US
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT output MATCHES "final: go forward ten meters")
    message(FATAL_ERROR "the installed lumora-recognize gave ${result}:\n${output}\n${errors}")
  endif()

  # A model whose definition holds terminal escapes (a title change, a screen clear): the
  # library quotes it, and the tool shows the quote escaped, never the raw bytes.
  set(en /usr/share/pocketsphinx/model/en-us)
  set(model "${PREFIX}/data/Lumora/speech-models/fr")
  file(MAKE_DIRECTORY "${model}/acoustic-model")
  file(GLOB acoustic RELATIVE "${en}/en-us" "${en}/en-us/*")
  foreach(name IN LISTS acoustic)
    file(CREATE_LINK "${en}/en-us/${name}" "${model}/acoustic-model/${name}" SYMBOLIC)
  endforeach()
  file(CREATE_LINK "${en}/cmudict-en-us.dict" "${model}/dictionary.dict" SYMBOLIC)
  file(CREATE_LINK "${en}/en-us.lm.bin" "${model}/language-model.lm.bin" SYMBOLIC)
  string(ASCII 27 esc)
  string(ASCII 7 bell)
  file(REMOVE "${model}/acoustic-model/mdef")
  file(WRITE "${model}/acoustic-model/mdef" "${esc}]0;owned${bell}${esc}[2J\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/data"
      "${PREFIX}/bin/lumora-recognize" "${data}/goforward.raw" fr-FR
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(FIND "${output}${errors}" "${esc}" raw)
  if(result EQUAL 0 OR NOT raw EQUAL -1 OR NOT errors MATCHES "read \\\\x1b]0;owned")
    string(REPLACE "${esc}" "<ESC>" errors "${errors}")
    message(FATAL_ERROR "on a model with escapes, the installed lumora-recognize gave ${result}:\n"
      "${output}\n${errors}")
  endif()

  # A dictionary that gives the library no word to recognise: the tool fails and says why,
  # rather than printing an empty final text.
  file(REMOVE "${model}/acoustic-model/mdef" "${model}/dictionary.dict")
  file(CREATE_LINK "${en}/en-us/mdef" "${model}/acoustic-model/mdef" SYMBOLIC)
  file(WRITE "${model}/dictionary.dict" "")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/data"
      "${PREFIX}/bin/lumora-recognize" "${data}/goforward.raw" fr-FR
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(result EQUAL 0 OR output MATCHES "final:" OR
      NOT errors MATCHES "dictionary.dict: none of the language model's words")
    message(FATAL_ERROR "on a dictionary without words, the installed lumora-recognize gave "
      "${result}:\n${output}\n${errors}")
  endif()

  # Installed programs look only in their prefix: without the installed decoder, the installed
  # lumora-recognize fails, and says which decoder it looked for, instead of running the build
  # tree's.
  file(REMOVE "${PREFIX}/lib/lumora/lumora-speech-decoder")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/data"
      "${PREFIX}/bin/lumora-recognize" "${data}/goforward.raw" en-US
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(result EQUAL 0 OR output MATCHES "final:" OR NOT errors MATCHES "lumora-speech-decoder")
    message(FATAL_ERROR "without its decoder, the installed lumora-recognize gave ${result}:\n"
      "${output}\n${errors}")
  endif()
endif()
