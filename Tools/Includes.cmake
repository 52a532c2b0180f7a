# Fails when a file includes a header that its folder may not: a library's header outside the folders that wrap it,
# an engine header that holds such a header (the Bullet side of physics, say) outside its own engine folder, or a
# header of a layer above its own. The layers' include roots refuse the last in every file that is compiled; here it
# is refused in a header that only a layer above includes, too.
#
#   cmake -D ROOT=<the source tree> -P Tools/Includes.cmake
#
# It reads App, Engine, Scripts, Services, Tests and Tools below ROOT, and names every refused include with its file
# and line.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "Give the source tree as -D ROOT=...")
endif()

# A library's headers, as a pattern of the included name, and the folders that may include them. GLM, fmt and the
# standard library go anywhere.
set(libraries
    "^SDL\\.h$"                               "Engine/Media Engine/Platform"
    "^SDL_image\\.h$"                         "Engine/Graphics"
    "^SDL_mixer\\.h$"                         "Engine/Media"
    "^SDL_ttf\\.h$"                           "Engine/Ui"
    "^SDL_"                                   "Engine/Platform"
    "^X11/"                                   "Engine/Platform"
    "^GLES[0-9]*/|^EGL/"                      "Engine/Graphics Tools/Bench"
    "^(bt[A-Za-z]*|Bullet[A-Za-z]*/.*)\\.h$"  "Engine/Physics Tools/Bench"
    "^(theora|ogg)/"                          "Engine/Media"
    "^yaml-cpp/"                              "Engine/Loading"
    "^spdlog/"                                "Engine/Core"
    "^nlohmann/"                              "Engine/Core Services Tests Tools"
    "^CLI/"                                   "App Tools/Driver"
    "^(gtest|gmock)/"                         "Tests"
    "^benchmark/"                             "Tools/Bench")

# What each layer may not include: those above it, and the tests and tools, which are above them all.
set(layers
    "Engine"   "Services Scripts App Tools Tests"
    "Services" "Scripts App Tools Tests"
    "Scripts"  "App Tools Tests"
    "App"      "Tools Tests")
# The same, each layer as a pattern of the files in it.
set(layer_patterns "")
foreach(at RANGE 0 6 2)
    list(GET layers ${at} layer)
    math(EXPR next "${at} + 1")
    list(GET layers ${next} above)
    list(APPEND layer_patterns "^${layer}/" "${above}")
endforeach()

# An engine header that holds a library's header, and a file outside its folder that may still include it, as
# "header|file".
set(excepted
    # The benchmark's bare world is a copy of the game's Bullet world, stepped without the game.
    "Engine/Physics/Simulation.h|Tools/Bench/BareWorld.cpp"
    # The budget's test runs the real cache on a real surface.
    "Engine/Graphics/Gl/TextureCache.h|Tests/Engine/TextureCacheTest.cpp"
    # The flat pass's test paints layers on a real surface, to see what it leaves undrawn.
    "Engine/Graphics/Gl/FlatPass.h|Tests/Engine/FlatPassTest.cpp"
    # The shader cache's test compiles a real program on a real surface.
    "Engine/Graphics/Gl/Objects.h|Tests/Engine/ShaderCacheTest.cpp"
    # The remote configuration is a player's file too, and is read as strictly as the others.
    "Engine/Core/PlayerJson.h|Services/RemoteConfig/LocalRemoteConfig.cpp")

file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false
     ${ROOT}/App/* ${ROOT}/Engine/* ${ROOT}/Scripts/* ${ROOT}/Services/* ${ROOT}/Tests/* ${ROOT}/Tools/*)
list(FILTER files INCLUDE REGEX "\\.(cpp|h)$")
# The samples of refused includes, which the tests give to this check on purpose.
list(FILTER files EXCLUDE REGEX "^Tests/Includes/")

# Whether `file` lies in one of `folders`, a list separated by spaces.
function(is_within result file folders)
    string(REPLACE " " ";" folders "${folders}")
    foreach(folder IN LISTS folders)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

# The second of the first pair in `pairs` (a list of patterns and values, by turns) whose pattern `text` matches, or
# nothing.
function(find_paired result pairs text)
    set(${result} "" PARENT_SCOPE)
    list(LENGTH ${pairs} count)
    math(EXPR last "${count} - 1")
    foreach(at RANGE 0 ${last} 2)
        list(GET ${pairs} ${at} pattern)
        if(text MATCHES "${pattern}")
            math(EXPR next "${at} + 1")
            list(GET ${pairs} ${next} value)
            set(${result} "${value}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Each file's includes, as "line:name", kept in includes_<file>.
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} lines)
    set(found "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            list(APPEND found "${number}:${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(includes_${file} "${found}")
endforeach()

# An engine header is private to its engine folder when it holds a library's header, or another private header.
set(private "")
set(changed TRUE)
while(changed)
    set(changed FALSE)
    foreach(file IN LISTS files)
        if(NOT file MATCHES "^(Engine/[^/]+)/.*\\.h$" OR file IN_LIST private)
            continue()
        endif()
        foreach(include IN LISTS includes_${file})
            string(REGEX REPLACE "^[0-9]+:" "" header "${include}")
            find_paired(folders libraries "${header}")
            if(folders OR header IN_LIST private)
                list(APPEND private ${file})
                set(changed TRUE)
                break()
            endif()
        endforeach()
    endforeach()
endwhile()


set(refused "")
foreach(file IN LISTS files)
    find_paired(above layer_patterns "${file}")
    foreach(include IN LISTS includes_${file})
        string(REGEX MATCH "^[0-9]+" line "${include}")
        string(REGEX REPLACE "^[0-9]+:" "" header "${include}")
        if(above)
            is_within(upward ${header} "${above}")
            if(upward)
                list(APPEND refused "${file}:${line}: ${header} is of a layer above this one")
                continue()
            endif()
        endif()
        find_paired(folders libraries "${header}")
        if(folders)
            is_within(allowed ${file} "${folders}")
            if(NOT allowed)
                list(APPEND refused "${file}:${line}: ${header} is for ${folders} alone")
            endif()
        elseif(header IN_LIST private)
            string(REGEX MATCH "^Engine/[^/]+" folder "${header}")
            is_within(allowed ${file} "${folder}")
            if(NOT allowed AND "${header}|${file}" IN_LIST excepted)
                set(allowed TRUE)
            endif()
            if(NOT allowed)
                list(APPEND refused "${file}:${line}: ${header} holds a library's header, and is for ${folder} alone")
            endif()
        endif()
    endforeach()
endforeach()

if(refused)
    list(JOIN refused "\n" message)
    message(NOTICE "${message}")
    list(LENGTH refused count)
    message(FATAL_ERROR "${count} includes that their folders may not have")
endif()
