#!/bin/bash
# Speaks every phrase of a phrase file into its own WAV clip for wave.bin.
#
#   make-speech.sh <phrases.txt> <language it|en> <output folder>
#
# A phrase line is "group.index = text" (UTF-8; "#" starts a comment line).
# Each becomes <output folder>/<group>_<index>.wav: 11025 Hz, signed 16-bit,
# mono, silence trimmed at both ends, loudness brought to one level so that no
# phrase is louder than another. Also writes <output folder>/silence.wav, the
# filler for archive positions that hold no sound yet.
#
# Voices (chosen by listening): festival's Italian "lp" diphone voice and the
# English "cmu_us_slt_arctic_hts" voice, both female, warm and clear, slowed a
# little for small children. Without festival the build falls back to
# espeak-ng and says so: every machine can still build a complete program.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <phrases.txt> <it|en> <output folder>" >&2
    exit 2
fi
phrases=$1
language=$2
out=$3

# Speech level: loud and clear but with room below full scale, and a few dB
# above the music (which the module writer keeps near -24 dB).
target_rms_db=-17
case "$language" in
    it) festival_voice=lp_diphone; espeak_voice=it; stretch=1.15; tempo=1.0 ;;
    # The HTS voice ignores festival's duration stretch: sox slows it instead.
    en) festival_voice=cmu_us_slt_arctic_hts; espeak_voice=en-us; stretch=1.0; tempo=0.88 ;;
    *) echo "$0: unknown language '$language'" >&2; exit 2 ;;
esac

for tool in sox iconv; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
# festival reports a missing voice but still exits 0: the probe must speak.
engine=festival
probe=$(mktemp -d)
echo a >"$probe/a.txt"
if ! command -v text2wave >/dev/null ||
   ! text2wave -eval "(voice_$festival_voice)" -o "$probe/a.wav" "$probe/a.txt" >/dev/null 2>&1 ||
   [ ! -s "$probe/a.wav" ]; then
    if ! command -v espeak-ng >/dev/null; then
        echo "$0: neither festival (voice $festival_voice) nor espeak-ng is installed" >&2
        exit 1
    fi
    engine=espeak-ng
    echo "$0: festival voice $festival_voice missing, speaking with espeak-ng" >&2
fi
rm -rf "$probe"

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every sox run is repeatable (-R): its dither comes from a fixed seed, so
# two builds make the same clips, byte for byte.
sox() {
    command sox -R "$@"
}

# 11025 Hz, signed 16-bit, mono: the audio device's own format.
format=(-r 11025 -c 1 -b 16 -e signed-integer)

sox -D -n "${format[@]}" "$out/silence.wav" trim 0 0.1

speak() { # text file (UTF-8) -> raw WAV
    if [ "$engine" = festival ]; then
        # festival reads 8-bit text; the phrases are ISO 8859-1 compatible.
        iconv -f UTF-8 -t ISO-8859-1 "$1" >"$work/latin1.txt"
        text2wave -scale 0.5 -eval "(voice_$festival_voice)" \
            -eval "(Parameter.set 'Duration_Stretch $stretch)" \
            -o "$2" "$work/latin1.txt"
    else
        espeak-ng -v "$espeak_voice" -s 140 -p 55 -f "$1" -w "$2"
    fi
}

count=0
while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in ''|'#'*) continue ;; esac
    if [[ ! "$line" =~ ^([0-9]+)\.([0-9]+)[[:space:]]*=[[:space:]]*(.+)$ ]]; then
        echo "$phrases: cannot read line: $line" >&2
        exit 1
    fi
    name="${BASH_REMATCH[1]}_${BASH_REMATCH[2]}"
    printf '%s\n' "${BASH_REMATCH[3]}" >"$work/text.txt"
    speak "$work/text.txt" "$work/raw.wav"
    if [ ! -s "$work/raw.wav" ]; then
        echo "$phrases: $engine said nothing for: $line" >&2
        exit 1
    fi
    # Mono at the device rate, rumble removed, silence trimmed at both ends
    # (a short pad keeps the first consonant and lets the clip end softly).
    sox "$work/raw.wav" "${format[@]}" "$work/trim.wav" \
        highpass 70 tempo -s "$tempo" \
        silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse
    sox "$work/trim.wav" "$work/soft.wav" fade t 0.01 -0 0.03 pad 0.05 0.1
    stats=$(sox "$work/soft.wav" -n stats 2>&1)
    rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    gain=$(awk -v t="$target_rms_db" -v r="$rms" 'BEGIN {printf "%.2f", t - r}')
    # sox's limiter (-l) also lowers the level a little, so it is used only
    # when the gain would push peaks over full scale.
    limit=$(awk -v g="$gain" -v p="$peak" 'BEGIN {print (g + p > -0.5) ? "-l" : ""}')
    sox "$work/soft.wav" "${format[@]}" "$work/level.wav" gain $limit "$gain"
    # Keep a decibel of headroom: a limited clip may still touch full scale.
    peak=$(sox "$work/level.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    if awk -v p="$peak" 'BEGIN {exit !(p > -1)}'; then
        sox "$work/level.wav" "${format[@]}" "$out/$name.wav" gain -n -1
    else
        mv "$work/level.wav" "$out/$name.wav"
    fi
    count=$((count + 1))
done <"$phrases"

if [ "$count" -eq 0 ]; then
    echo "$phrases: no phrases" >&2
    exit 1
fi
