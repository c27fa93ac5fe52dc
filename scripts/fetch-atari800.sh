#!/usr/bin/env bash
# Unpacks Debian's atari800 (from the contrib section) into DEST for the
# end-to-end test, without touching the machine's apt configuration: a
# private sources list, lists folder and cache, then apt-get download and
# dpkg -x. Where the package cannot be had it says why, leaves the reason in
# DEST.why and exits 0; the test then skips with that message.
set -uo pipefail
dest="${1:?usage: fetch-atari800.sh DEST}"
if [ -x "$dest/usr/games/atari800" ] || [ -x "$dest/usr/bin/atari800" ]; then
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"

# The same mirror and release the machine already uses for Debian's main section.
. /etc/os-release
suite="${VERSION_CODENAME:-bookworm}"
uri="$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security | head -n1)"
[ -n "$uri" ] || uri="$(grep -hsE '^deb ' /etc/apt/sources.list | grep -v security | awk '{for(i=2;i<=NF;i++) if ($i ~ /^(https?|file):/) {print $i; exit}}' | head -n1)"
[ -n "$uri" ] || uri="http://deb.debian.org/debian"
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite contrib" > "$work/sources.list"

apt_opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
          -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
          -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
if ! apt-get "${apt_opts[@]}" update >"$work/log" 2>&1 ||
   ! (cd "$work" && apt-get "${apt_opts[@]}" download atari800 >>"$work/log" 2>&1); then
  { echo "atari800 could not be fetched from $uri $suite contrib:"; tail -n 3 "$work/log"; } |
    tee "$dest.why"
  exit 0
fi
rm -f "$dest.why"
mkdir -p "$dest"
dpkg -x "$work"/atari800_*.deb "$dest"
echo "atari800 unpacked into $dest"
