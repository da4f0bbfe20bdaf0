# Shared steps of the scripts that synthesise a carrier's effect sounds with
# sox (source this file, then call effects_begin with the output folder).
#
# Every clip: 11025 Hz, signed 16-bit, mono, under a second, a soft start
# (no click), nothing above 3 kHz, and the same loudness: each is brought to
# one RMS level, a little under the spoken clips so the voice stays clear.

format=(-r 11025 -b 16 -c 1 -e signed-integer)

# Every sox run is repeatable (-R): its noise and its dither come from a fixed
# seed, so two builds make the same clips, byte for byte.
sox() {
    command sox -R "$@"
}
target_rms_db=-20
peak_limit_db=-1

# effects_begin SCRIPT ARGS...: checks the arguments and sox, sets $out to
# the output folder and $work to a scratch folder removed at exit.
effects_begin() {
    local script=$1
    shift
    if [ $# -ne 1 ]; then
        echo "usage: $script <output folder>" >&2
        exit 2
    fi
    out=$1
    command -v sox >/dev/null || { echo "$script: sox is not installed" >&2; exit 1; }
    mkdir -p "$out"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

# part NAME SECONDS-OF-DELAY SYNTH-AND-EFFECTS...: one layer of a sound,
# started after a delay.
part() {
    local name=$1 delay=$2
    shift 2
    sox -n "${format[@]}" "$work/$name.raw.wav" "$@"
    sox "$work/$name.raw.wav" "$work/$name.wav" pad "$delay" 0
}

# finish OUTPUT LAYER...: mixes the layers, softens the start, takes away the
# highs and sets the loudness.
finish() {
    local output=$1
    shift
    local inputs=()
    for layer in "$@"; do
        inputs+=("$work/$layer.wav")
    done
    if [ ${#inputs[@]} -gt 1 ]; then
        sox -m "${inputs[@]}" "$work/mixed.wav"
    else
        cp "${inputs[0]}" "$work/mixed.wav"
    fi
    sox "$work/mixed.wav" "${format[@]}" "$work/shaped.wav" lowpass 3000 highpass 60 fade q 0.012 -0 0.04
    local rms peak gain
    rms=$(sox "$work/shaped.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    peak=$(sox "$work/shaped.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    # The gain that reaches the loudness, unless it would push a peak past the limit.
    gain=$(awk -v r="$rms" -v p="$peak" -v t="$target_rms_db" -v l="$peak_limit_db" \
        'BEGIN { g = t - r; if (p + g > l) g = l - p; printf "%.2f", g }')
    sox "$work/shaped.wav" "${format[@]}" "$output" gain "$gain"
}
