# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTS_FILE=<tryngo_xx.ts> -DPO_FILE=<xx.po> -DLCONVERT=<lconvert> -DMSGGREP=<msggrep> -P DesktopPo.cmake
# The menu entry's and the software centre's texts of one language, as msgfmt reads
# them: the DesktopEntry context of the .ts, whose sources are the English texts of
# the templates, without the context (the templates' texts have none).
cmake_minimum_required(VERSION 3.25)
set(all "${PO_FILE}.all.po")
execute_process(COMMAND "${LCONVERT}" -i "${TS_FILE}" -of po -o "${all}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TS_FILE}: lconvert cannot read it")
endif()
execute_process(COMMAND "${MSGGREP}" -J -e "^DesktopEntry|$" "${all}" -o "${PO_FILE}.entry.po"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TS_FILE}: msggrep cannot read lconvert's .po")
endif()
file(READ "${PO_FILE}.entry.po" po)
string(REPLACE "msgctxt \"DesktopEntry|\"\n" "" po "${po}")
file(WRITE "${PO_FILE}" "${po}")
file(REMOVE "${all}" "${PO_FILE}.entry.po")
