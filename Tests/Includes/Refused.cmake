# Runs the include check over a small tree in which some includes are refused and others are not, and fails unless
# the check fails, naming exactly the refused ones.
#
#   cmake -D CHECK=Tools/Includes.cmake -D TREE=Tests/Includes/Tree -P Tests/Includes/Refused.cmake

set(expected
    "Engine/Core/Clock.cpp:1: btBulletDynamicsCommon.h is for Engine/Physics Tools/Bench alone"
    "Engine/Scene/Tuning.h:3: Scripts/Constants.h is of a layer above this one"
    "Scripts/Hero.cpp:1: SDL.h is for Engine/Media Engine/Platform alone"
    "Scripts/Hero.cpp:4: yaml-cpp/yaml.h is for Engine/Loading alone"
    "Tests/Engine/CacheTest.cpp:1: Engine/Graphics/Gl/Cache.h holds a library's header, and is for Engine/Graphics alone"
    "Tools/Bench/Main.cpp:1: Engine/Physics/Simulation.h holds a library's header, and is for Engine/Physics alone")

execute_process(COMMAND ${CMAKE_COMMAND} -D ROOT=${TREE} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with refused includes")
endif()
string(REGEX MATCHALL "[A-Za-z/]+\\.(cpp|h):[0-9]+: [^\n]*" refused "${output}")
if(NOT refused STREQUAL expected)
    list(JOIN refused "\n" found)
    message(FATAL_ERROR "The check refused:\n${found}\n\nand should have refused no more and no fewer than those of the test.")
endif()
