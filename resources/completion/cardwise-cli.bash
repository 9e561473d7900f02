# bash completion for cardwise-cli
# The commands and each one's options, as `cardwise-cli COMMAND --help`
# lists them; tests/packaging checks that none is missing.

_cardwise_cli()
{
    local cur prev words cword
    _init_completion -n = || return

    local commands="version records expand field dump resave import-adif render print calibration-page sheets listen export bureau-list ledger import-log mark-sent help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            command=${words[i]}
            break
        fi
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local options="" files=""
    case $command in
        version)     options="" ;;
        records)     options=""; files=cwq ;;
        expand)      options="--dde"; files=cwq ;;
        field)       options=""; files=cwq ;;
        dump)        options=""; files=qsl ;;
        resave)      options=""; files=qsl ;;
        import-adif) options="--queue --only-requested --not-sent --my-call --skip-confirmed --skip-electronic --first-card-only --again --ledger"; files=adif ;;
        render)      options="--dpi --paper --margins --records --sheet --glabels"; files=qsl ;;
        print)       options="--queue --printer --pdf --paper --margins --dpi --skip --reversed --keep-queue --no-wait --strict --sheet --glabels --offset --sent-adif --sent-via --order --country-file --ledger --no-ledger --mark-sent --no-mark --second-sides --reprint-both"; files=qsl ;;
        calibration-page) options="--printer --pdf --paper --margins --dpi --offset" ;;
        sheets)      options="--search --glabels" ;;
        listen)      options="--port --group --interface --queue --max" ;;
        export)      options="--queue --out --format --dpi --quality --print-ready --bleed --paper --margins --reversed --keep-queue --no-wait --strict --order --country-file"; files=qsl ;;
        bureau-list) options="--queue --country-file" ;;
        ledger)      options="--search --since --adif --ledger" ;;
        import-log)  options="--db --host --port --socket --user --database --requested --not-sent --since --until --queue --my-call --skip-confirmed --skip-electronic --first-card-only --again --ledger --no-ledger"; files=logger ;;
        mark-sent)   options="--ledger" ;;
        help)        COMPREPLY=($(compgen -W "${commands% help}" -- "$cur")); return ;;
        *)           return ;;
    esac

    # The value of the option before the cursor.
    case $prev in
        --queue | --out) _filedir -d; return ;;
        --glabels) _filedir xml; return ;;
        --sent-adif | --adif) _filedir adi; return ;;
        --ledger) _filedir sqlite; return ;;
        --db) _filedir db; return ;;
        --socket) _filedir sock; return ;;
        --format) COMPREPLY=($(compgen -W "png jpg pdf" -- "$cur")); return ;;
        --sent-via) COMPREPLY=($(compgen -W "B D" -- "$cur")); return ;;
        --order) COMPREPLY=($(compgen -W "bureau call date file" -- "$cur")); return ;;
        --country-file) _filedir '@(csv|dat)'; return ;;
        --pdf) _filedir pdf; return ;;
        --records) _filedir cwq; return ;;
        --printer)
            COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur"))
            return ;;
        --paper) COMPREPLY=($(compgen -W "A4 Letter" -- "$cur")); return ;;
        --dpi | --skip | --margins | --my-call | --dde | --sheet | --search | --port | --group | --interface | --max | --quality | --offset | --since | --until | --host | --user | --database) return ;;
    esac
    # A gathering option takes files until the next option.
    for ((i = cword - 1; i > 0; i--)); do
        [[ ${words[i]} == --* ]] || continue
        [[ ${words[i]} == --records && $cur != -* ]] && { _filedir cwq; return; }
        break
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
        return
    fi
    case $files in
        cwq) _filedir cwq ;;
        qsl) [[ $command == render ]] && _filedir '@(qsl|png|pdf)' || _filedir qsl ;;
        adif) _filedir '@(adi|adx|ADI|ADX)' ;;
        logger) COMPREPLY=($(compgen -W "qlog cqrlog" -- "$cur")) ;;
    esac
}
complete -F _cardwise_cli cardwise-cli
