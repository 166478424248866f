# Sourced: makes the session speak Japanese (LANG, LC_ALL ja_JP.UTF-8), as a
# Japanese Windows does under Wine, which takes its language from them. Where
# the system has not generated that locale, it is made with localedef into
# FOLDER (the first argument) and found there through LOCPATH; that needs
# the locale sources of Debian's locales package.
japanese_locale() {
  if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    mkdir -p "$1"
    localedef -i ja_JP -f UTF-8 "$1/ja_JP.UTF-8" || { echo "japanese_locale: cannot make ja_JP.UTF-8"; return 1; }
    export LOCPATH="$1"
  fi
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  unset LANGUAGE
}
