#!/usr/bin/env bash
# Draws the program's pictures (32x32 PNG) with ImageMagick; the PNGs are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")"
base=(convert -size 32x32 xc:none -strokewidth 2)
# 1: the program icon (a note sheet with a clock hand)
"${base[@]}" -fill '#fff8c0' -stroke '#6a5a00' -draw 'roundrectangle 5,3 26,28 3,3' \
  -stroke '#6a5a00' -draw 'line 9,10 22,10' -draw 'line 9,15 22,15' -draw 'line 9,20 17,20' \
  -fill '#3060c0' -stroke '#203080' -draw 'circle 23,23 23,30' -stroke white -draw 'line 23,23 23,18' -draw 'line 23,23 27,23' pic01.png
# 3: alarm off (grey bell), 4: alarm on (gold bell with rays)
for n in 3 4; do
  if [ $n = 3 ]; then f='#b0b0b0'; s='#606060'; else f='#f0c020'; s='#805000'; fi
  "${base[@]}" -fill "$f" -stroke "$s" -draw 'path "M 8,22 C 8,10 11,6 16,6 C 21,6 24,10 24,22 L 27,25 L 5,25 Z"' \
    -draw 'circle 16,27 16,29' pic0$n.png
done
convert pic04.png -stroke '#d03000' -strokewidth 2 -draw 'line 2,8 5,11' -draw 'line 30,8 27,11' -draw 'line 1,16 4,16' -draw 'line 31,16 28,16' pic04.png
# 5: tray icon while shown, 6: while hidden (dimmed)
cp pic01.png pic05.png
convert pic01.png -modulate 100,20 -channel A -evaluate multiply 0.6 +channel pic06.png
# 7: sort ascending, 8: sort descending
"${base[@]}" -fill none -stroke '#204080' -draw 'line 4,8 14,8' -draw 'line 4,16 18,16' -draw 'line 4,24 22,24' \
  -fill '#20a040' -stroke '#106020' -draw 'polygon 26,4 30,12 22,12' -draw 'line 26,12 26,28' pic07.png
"${base[@]}" -fill none -stroke '#204080' -draw 'line 4,8 22,8' -draw 'line 4,16 18,16' -draw 'line 4,24 14,24' \
  -fill '#c04020' -stroke '#802010' -draw 'polygon 26,28 30,20 22,20' -draw 'line 26,4 26,20' pic08.png
# 9: find (magnifier)
"${base[@]}" -fill '#d0e8ff' -stroke '#303030' -strokewidth 3 -draw 'circle 13,13 13,22' -draw 'line 20,20 28,28' pic09.png
# 10: options (gear)
"${base[@]}" -fill '#808890' -stroke '#404448' -draw 'circle 16,16 16,27' -fill '#e0e0e0' -draw 'circle 16,16 16,21' \
  -stroke '#404448' -strokewidth 4 -draw 'line 16,1 16,5' -draw 'line 16,27 16,31' -draw 'line 1,16 5,16' -draw 'line 27,16 31,16' \
  -draw 'line 5,5 8,8' -draw 'line 24,24 27,27' -draw 'line 27,5 24,8' -draw 'line 5,27 8,24' pic10.png
# 11: shift left, 12: shift right
"${base[@]}" -fill '#3070d0' -stroke '#183870' -draw 'polygon 4,16 16,5 16,11 28,11 28,21 16,21 16,27' pic11.png
convert pic11.png -flop pic12.png
# 13: help (question mark in a circle)
"${base[@]}" -fill '#3080e0' -stroke '#104080' -draw 'circle 16,16 16,30' \
  -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 22 -gravity center -annotate +0+1 '?' pic13.png
# 14: hide into the tray (window with a down arrow)
"${base[@]}" -fill '#e8e8e8' -stroke '#404040' -draw 'rectangle 3,3 28,20' -fill '#3060c0' -draw 'rectangle 3,3 28,7' \
  -fill '#20a040' -stroke '#106020' -draw 'polygon 16,30 9,22 23,22' pic14.png
# 15: quit (door with an arrow)
"${base[@]}" -fill '#c08040' -stroke '#603010' -draw 'rectangle 6,3 20,29' -fill '#ffe060' -draw 'circle 17,16 17,17' \
  -fill '#d02020' -stroke '#801010' -draw 'polygon 30,16 24,10 24,22' -draw 'line 14,16 25,16' pic15.png
# The Alarm/Scheduler window's buttons (20x20 shown): cut, copy, paste, select all, add, remove,
# and the delayed view with no alarm waiting (1) and with some (2).
"${base[@]}" -fill none -stroke '#303030' -draw 'circle 9,24 9,29' -draw 'circle 23,24 23,29' \
  -draw 'line 11,20 22,4' -draw 'line 21,20 10,4' alarm-cut.png
"${base[@]}" -fill '#ffffff' -stroke '#404040' -draw 'rectangle 4,3 18,21' -fill '#fff8c0' -draw 'rectangle 12,10 27,29' alarm-copy.png
"${base[@]}" -fill '#c08040' -stroke '#603010' -draw 'roundrectangle 5,5 25,29 2,2' -fill '#fff8c0' -stroke '#404040' \
  -draw 'rectangle 12,11 28,30' -fill '#a0a0a0' -draw 'rectangle 10,2 20,8' alarm-paste.png
"${base[@]}" -fill '#d0e0ff' -stroke '#2050a0' -strokewidth 2 -draw 'rectangle 4,4 27,27' \
  -stroke '#2050a0' -draw 'line 9,10 22,10' -draw 'line 9,16 22,16' -draw 'line 9,22 22,22' alarm-select.png
"${base[@]}" -fill '#20a040' -stroke '#106020' -draw 'polygon 13,4 19,4 19,13 28,13 28,19 19,19 19,28 13,28 13,19 4,19 4,13 13,13' alarm-add.png
"${base[@]}" -fill '#d03020' -stroke '#801010' -draw 'rectangle 4,13 28,19' alarm-remove.png
for n in 1 2; do
  if [ $n = 1 ]; then f='#e0e0e0'; else f='#ffd040'; fi
  "${base[@]}" -fill "$f" -stroke '#404040' -draw 'circle 16,17 16,29' -stroke '#202020' \
    -draw 'line 16,17 16,9' -draw 'line 16,17 22,20' -fill '#404040' -draw 'rectangle 13,2 19,4' alarm-delayed$n.png
done
# The print window: printer, portrait and landscape page, one copy
"${base[@]}" -fill white -stroke '#505050' -draw 'rectangle 9,2 23,12' -fill '#a0a4a8' -stroke '#404448' \
  -draw 'roundrectangle 2,11 29,24 2,2' -fill white -stroke '#505050' -draw 'rectangle 8,20 24,30' \
  -stroke '#303030' -strokewidth 1 -draw 'line 11,24 21,24' -draw 'line 11,27 19,27' \
  -fill '#20c040' -stroke none -draw 'circle 25,15 25,16' print-printer.png
"${base[@]}" -fill white -stroke '#404040' -draw 'rectangle 7,2 25,29' -strokewidth 1 -stroke '#3060c0' \
  -draw 'line 10,7 22,7' -draw 'line 10,11 22,11' -draw 'line 10,15 22,15' -draw 'line 10,19 18,19' print-portrait.png
"${base[@]}" -fill white -stroke '#404040' -draw 'rectangle 2,7 29,25' -strokewidth 1 -stroke '#3060c0' \
  -draw 'line 5,11 26,11' -draw 'line 5,15 26,15' -draw 'line 5,19 20,19' print-landscape.png
"${base[@]}" -fill white -stroke '#404040' -draw 'path "M 6,3 L 20,3 L 26,9 L 26,29 L 6,29 Z"' \
  -fill '#d8d8d8' -draw 'path "M 20,3 L 20,9 L 26,9 Z"' -strokewidth 1 -stroke '#3060c0' \
  -draw 'line 9,13 23,13' -draw 'line 9,17 23,17' -draw 'line 9,21 19,21' print-copy.png
