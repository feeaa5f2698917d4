# The short forms of the tests of damaged files, full disks, two processes, kills and seeds. docs/cloud-save.md tells
# how to run the long form of the kill test.
set(endurance ${CMAKE_CURRENT_SOURCE_DIR}/endurance)
foreach(name files_wrong_types files_full_disk)
    add_test(NAME Endurance.${name} COMMAND torvanel-playtest ${endurance}/${name}.playtest
        --shots ${PROJECT_BINARY_DIR}/shots/${name})
endforeach()
foreach(name files_damaged files_two_processes files_same_seed)
    add_test(NAME Endurance.${name} COMMAND ${endurance}/${name}.sh $<TARGET_FILE:torvanel-playtest>)
endforeach()
add_test(NAME Endurance.kill_rounds COMMAND ${endurance}/kill_rounds.sh $<TARGET_FILE:torvanel-playtest> 8)
set_tests_properties(Endurance.files_wrong_types Endurance.files_full_disk Endurance.files_damaged
    Endurance.files_two_processes Endurance.files_same_seed Endurance.kill_rounds
    PROPERTIES LABELS endurance TIMEOUT 600)
