# Sourced after qx_wine_start: qx_demo_data <folder> makes the demo data
# folder when it is missing (with the other folders of a workstation beside
# the data file) and points the program's settings in the current prefix
# (French interface of the main edition, or the language given as $2, a
# hexadecimal language id) at it.

qx_demo_data() {
    folder=$1
    langue=${2:-40C}
    if [ ! -f "$folder/DATAS.dex" ]; then
        rm -rf "$folder"
        if ! wine "$BIN/DonneesDemo.exe" "$(winepath -w "$folder")" </dev/null >"$folder.log" 2>&1; then
            echo "demo data not made, see $folder.log" >&2
        fi
    fi
    demo_win=$(winepath -w "$folder" 2>/dev/null)
    key="HKCU\\Software\\QUARTELIS-$langue\\QUARTELIS\\CHEMIN"
    for pair in Data: Radios:Radios Textes:Textes SonActes:Sons/Actes SonParamActes:Sons/ParamActes \
        SonObservations:Sons/Observations SonMemoAgenda:Sons/MemoAgenda Palette:Palettes Filtre:Filtres; do
        name=${pair%%:*}
        sub=${pair#*:}
        mkdir -p "$folder/$sub"
        value="$demo_win"
        [ -n "$sub" ] && value="$demo_win\\$(printf '%s' "$sub" | tr / '\\')"
        wine reg add "$key" /v "$name" /t REG_SZ /d "$value" /f </dev/null >/dev/null 2>&1 || true
    done
    # No language question at the first start of the demo.
    wine reg add 'HKCU\Software\QUARTELIS' /ve /t REG_SZ /d NODEMO /f </dev/null >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\QUARTELIS' /v ThreadLocal /t REG_SZ /d "$langue" /f </dev/null >/dev/null 2>&1 || true
}
