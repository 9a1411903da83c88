# Fails when the game program holds any of the developer dialog's code (its
# window or its headless twin): outside a DEV build nothing may link it.
# Run as: cmake -DPROGRAM=<the program> -DNM=<nm> -P developer_dialog_left_out.cmake
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not list the symbols of ${PROGRAM}")
endif()
string(REGEX MATCHALL "[^\n]*(TCheater|DeveloperDialogView|activate_developer_dialog|developer_unit_line)[^\n]*" held "${symbols}")
list(LENGTH held count)
if(count GREATER 0)
  list(GET held 0 first)
  message(FATAL_ERROR "${PROGRAM} holds ${count} symbols of the developer dialog, the first: ${first}")
endif()
