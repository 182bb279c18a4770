# Writes the expected lengths and check sums of the companion files into a header.
# Called at build time with -DREADME= -DHELP= -DDIZ= -DOUT=.
set(README_START 1410)
set(DIZ_START 2711)
set(MODULUS 13)

# start + sum over bytes of (code - (i mod MODULUS)), i counting from 1.
function(companion_sum file start result)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR count "${hexlen} / 2")
    set(sum ${start})
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE 0 ${last})
            math(EXPR at "${i} * 2")
            string(SUBSTRING "${hex}" ${at} 2 byte)
            math(EXPR sum "${sum} + 0x${byte} - ((${i} + 1) % ${MODULUS})")
        endforeach()
    endif()
    set(${result} ${sum} PARENT_SCOPE)
endfunction()

file(SIZE "${README}" readme_len)
file(SIZE "${HELP}" help_len)
file(SIZE "${DIZ}" diz_len)
companion_sum("${README}" ${README_START} readme_sum)
companion_sum("${DIZ}" ${DIZ_START} diz_sum)

file(WRITE "${OUT}.tmp" "// Generated from the companion files at build time; do not edit.
#pragma once
namespace qel::companion {
inline constexpr long long ReadMeLength = ${readme_len};
inline constexpr long long ReadMeSum = ${readme_sum};
inline constexpr long long ReadMeStart = ${README_START};
inline constexpr long long HelpLength = ${help_len};
inline constexpr long long DizLength = ${diz_len};
inline constexpr long long DizSum = ${diz_sum};
inline constexpr long long DizStart = ${DIZ_START};
inline constexpr long long Modulus = ${MODULUS};
} // namespace qel::companion
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
