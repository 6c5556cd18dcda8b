# Makes DIR/fuzz_<target> a link to DIR/qvn_fuzz for each of TARGETS (names apart by spaces), so
# each target keeps a program of its own name; stale links of dropped targets go.
file(GLOB old "${DIR}/fuzz_*")
foreach(path IN LISTS old)
    if(IS_SYMLINK "${path}")
        file(REMOVE "${path}")
    endif()
endforeach()
separate_arguments(TARGETS)
foreach(target IN LISTS TARGETS)
    file(CREATE_LINK qvn_fuzz "${DIR}/fuzz_${target}" SYMBOLIC)
endforeach()
