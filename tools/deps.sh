#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Qel need, when missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libbenchmark-dev
          clang libclang-rt-14-dev fonts-liberation xvfb xauth poppler-utils
          # fonts that printing falls back on for what the sheets' fonts lack: CJK, emoji
          fonts-droid-fallback fonts-dejavu-core
          # packaging: the desktop's validators, dpkg-shlibdeps and the icon renderer
          desktop-file-utils appstream dpkg-dev file librsvg2-bin
          # the end-to-end suite: a window manager, a system tray, input, clipboard, screenshots
          python3 openbox trayer xdotool x11-utils xclip imagemagick
          # ... and a session bus with a StatusNotifierItem watcher
          dbus-daemon libglib2.0-bin python3-dbus python3-gi
          # ... and the accessibility bus with its Python client, to read what screen readers read
          at-spi2-core python3-pyatspi
          # the desktop's theme sounds (loaded when the first sound plays) and a sound server with
          # its client tools for the end-to-end suite
          libcanberra-dev libcanberra-pulse sound-theme-freedesktop pulseaudio pulseaudio-utils
          # Wayland sessions
          qt6-wayland wl-clipboard weston xwayland
          # the translations: lupdate and lrelease, their CMake module, and Qt's own translations
          # (the file, font and colour dialogs, the buttons) that the program loads beside its own
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          # a locale with a decimal comma for the tests of the file's numbers, and the Italian one
          # the tests of the translation start the program in (generated below)
          locales
          # two sync daemons on this machine for the cases of one NotePad folder on two computers
          syncthing)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
for l in de_DE it_IT; do
    if ! locale -a 2>/dev/null | grep -qix "$l.utf-\\?8"; then
        echo "Generating the locale $l.UTF-8"
        $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
    fi
done
