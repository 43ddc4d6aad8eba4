#!/usr/bin/python -Estt
# yum_install: puts a list of installations and removals into one yum transaction
# and either only solves it and prints the package changes, or performs it.
#
# Written out and run by Tavix Installer; not meant to be run by hand. The
# installer reads the solve result and the exit status:
#   0  success (also when there was nothing to do)
#   1  any other failure, a lock that was not obtained included
#   2  no repository is enabled
# Progress goes to standard output, errors to standard error; debug messages and
# stack traces stay off the console unless -v is given.

from __future__ import print_function

import logging
import optparse
import re
import sys
import time
import traceback

sys.path.insert(0, "/usr/share/yum-cli")

import output  # noqa: E402  (yum's command-line output classes)
import yum  # noqa: E402
import yum.Errors  # noqa: E402
from yum.callbacks import PT_DOWNLOAD, PT_DOWNLOAD_PKGS, ProcessTransBaseCallback  # noqa: E402
from yum.rpmtrans import RPMBaseCallback  # noqa: E402
from urlgrabber.progress import TextMeter  # noqa: E402

LOCK_PAUSE = 3
LOCK_RETRIES = 1200
CONFLICT_RETRIES = 5
NO_REPOS_TEXT = "There are no enabled Yum repositories, installation is not possible."
CONFLICT = re.compile(r"(.+) conflicts with (.+)")

logger = logging.getLogger("tavix_installer")
debug_logger = logger.getChild("debug") if hasattr(logger, "getChild") else logging.getLogger("tavix_installer.debug")


class NoEnabledRepos(Exception):
    pass


class WrapperError(Exception):
    """A failure already explained by its message."""


class Discard(logging.Handler):
    def emit(self, record):
        pass


class Request(object):
    """One -i or -r argument: name[:arch][=[epoch:]version[-release]]."""

    def __init__(self, text):
        self.text = text
        name_arch, _, evr = text.partition("=")
        name, _, arch = name_arch.partition(":")
        epoch = None
        if ":" in evr:
            epoch, evr = evr.split(":", 1)
        version, _, release = evr.partition("-")
        self.name = name or None
        self.arch = arch or None
        self.epoch = epoch or None
        self.version = version or None
        self.release = release or None
        if not self.name:
            raise WrapperError("No package name in the package argument '%s'" % text)

    def fields(self):
        """The keyword arguments of yum's install and remove that select the packages the request names."""
        result = {"name": self.name}
        for key in ("arch", "epoch", "version", "release"):
            value = getattr(self, key)
            if value is not None:
                result[key] = value
        return result

    def __str__(self):
        return " ".join("%s=%s" % (key, value) for key, value in sorted(self.fields().items()))


class Base(yum.YumBase, output.YumOutput):
    def __init__(self):
        yum.YumBase.__init__(self)
        output.YumOutput.__init__(self)


class StageCallback(ProcessTransBaseCallback):
    """Remembers how far the transaction got: only the download stages may be tried again."""

    def __init__(self):
        ProcessTransBaseCallback.__init__(self)
        self.stage = None

    def event(self, state, data=None):
        self.stage = state


class QuietDisplay(RPMBaseCallback):
    def __init__(self):
        RPMBaseCallback.__init__(self)
        self.last = None

    def event(self, package, action, te_current, te_total, ts_current, ts_total):
        text = "%s: %s [%s/%s]" % (self.action.get(action, action), package, ts_current, ts_total)
        if text != self.last:
            sys.stdout.write(text + "\n")
            sys.stdout.flush()
            self.last = text

    def scriptout(self, package, msgs):
        if msgs:
            sys.stdout.write(msgs)
            sys.stdout.flush()


class UsageParser(optparse.OptionParser):
    # optparse's own usage errors exit with 2, which tells the installer that no
    # repository is enabled.
    def error(self, msg):
        self.print_usage(sys.stderr)
        sys.stderr.write("%s: error: %s\n" % (self.get_prog_name(), msg))
        sys.exit(1)


def parse_command_line(argv):
    parser = UsageParser(description="%prog: Install/remove several packages in one transaction")
    parser.add_option("-i", "--install", action="append", default=[], metavar="PACKAGE",
                      help="package to install or upgrade: name[:arch][=[epoch:]version[-release]]")
    parser.add_option("-r", "--remove", action="append", default=[], metavar="PACKAGE", help="package to remove")
    parser.add_option("-e", "--enablerepo", action="append", default=[], metavar="REPO",
                      help="enable this repository and do not skip it when unavailable")
    parser.add_option("-s", "--solve", action="store_const", const="solve", dest="mode",
                      help="solve the transaction and print the package changes")
    parser.add_option("-p", "--perform", action="store_const", const="perform", dest="mode",
                      help="perform the transaction")
    parser.add_option("--exit-on-lock", action="store_true", default=False,
                      help="fail at once when the package manager is locked")
    parser.add_option("-t", "--tries", type="int", default=3, help="tries of the download steps [%default]")
    parser.add_option("-o", "--output", metavar="FILE", help="write the solve result to this file")
    parser.add_option("-l", "--logfile", metavar="FILE", help="file for debug messages when not verbose")
    parser.add_option("-v", "--verbose", action="store_true", default=False, help="debug output on the console")
    options, args = parser.parse_args(argv)
    if args:
        parser.error("unexpected arguments: %s" % " ".join(args))
    if options.tries < 1:
        parser.error("--tries must be at least 1")
    return options


def setup_logging(options):
    handler = logging.StreamHandler(sys.stderr)
    handler.setFormatter(logging.Formatter("%(message)s"))
    logger.addHandler(handler)
    logger.setLevel(logging.INFO)
    debug_logger.setLevel(logging.DEBUG)
    if options.verbose:
        return
    debug_logger.propagate = False
    if options.logfile:
        details = logging.FileHandler(options.logfile, "a")
        details.setFormatter(logging.Formatter("[%(asctime)s] %(levelname)s %(name)s: %(message)s"))
        debug_logger.addHandler(details)
    else:
        debug_logger.addHandler(Discard())


def check_requests(installs, removals):
    # Such a pair cancels out, and the caller would see a success although none
    # of its packages were installed.
    wanted = set(request.name for request in installs)
    for request in removals:
        if request.name in wanted:
            raise WrapperError("Package %s is requested for both installation and removal" % request.name)


def initialise(options):
    base = Base()
    base.preconf.debuglevel = 6 if options.verbose else 0
    base.preconf.errorlevel = 2
    base.conf.assumeyes = True
    base.repos.setProgressBar(TextMeter(fo=sys.stdout))
    base.repos.callback = output.CacheProgressCallback()
    base.dsCallback = output.DepSolveProgressCallback(base)
    for repo in base.repos.listEnabled():
        repo.skip_if_unavailable = True
    for repo_id in options.enablerepo:
        try:
            base.repos.enableRepo(repo_id)
        except yum.Errors.RepoError:
            raise WrapperError("Repository %s is not configured" % repo_id)
        base.repos.getRepo(repo_id).skip_if_unavailable = False
    if not base.repos.listEnabled():
        raise NoEnabledRepos()
    return base


def take_lock(base, options):
    last = None
    for attempt in range(LOCK_RETRIES + 1):
        try:
            base.doLock()
            return
        except yum.Errors.LockError as e:
            if getattr(e, "errno", 0):
                raise WrapperError("Can't create lock file; exiting")
            message = getattr(e, "msg", str(e))
            if message != last:
                debug_logger.debug("%s", message)
                last = message
            debug_logger.debug("Another app is currently holding the yum lock; waiting for it to exit...")
            if options.exit_on_lock or attempt == LOCK_RETRIES:
                raise WrapperError("Could not obtain the yum lock: %s" % message)
            time.sleep(LOCK_PAUSE)


def add_requests(base, installs, removals):
    """Adds the requests in command-line order; whether any changed the transaction."""
    changed = False
    for request in installs:
        try:
            changed = bool(base.install(**request.fields())) or changed
        except Exception:
            logger.error("Failed to install %s:", request)
            raise
    for request in removals:
        try:
            changed = bool(base.remove(**request.fields())) or changed
        except Exception:
            logger.error("Failed to remove %s:", request)
            raise
    return changed


def conflict_name(base, text):
    """The package name in a conflict problem's text: a name, or name-version-release.arch."""
    text = text.strip().split()[0] if text.strip() else text
    if base.rpmdb.searchNevra(name=text):
        return text
    head = text.rsplit(".", 1)[0]
    parts = head.rsplit("-", 2)
    return parts[0] if len(parts) == 3 else text


def remove_for_conflict(base, name, installs, removed):
    if name in set(request.name for request in installs):
        return False
    for member in base.tsInfo.getMembers():
        if member.name == name and member.ts_state in ("i", "u", None):
            base.tsInfo.remove(member.pkgtup)
    done = False
    for po in base.rpmdb.searchNevra(name=name):
        if base.remove(po=po):
            removed.append(po)
            done = True
    logger.info("Attempt to remove '%s' to resolve conflict has %s", name, "succeeded" if done else "failed")
    return done


def resolve(base, installs):
    removed = []
    rescode, messages = base.buildTransaction()
    retries = 0
    while rescode not in (0, 2) and retries < CONFLICT_RETRIES:
        retries += 1
        for member in base.tsInfo.getMembers():
            debug_logger.debug("transaction member: %s %s", member.ts_state, member.po)
        for message in messages:
            match = CONFLICT.match(str(message))
            if match:
                if not remove_for_conflict(base, conflict_name(base, match.group(1)), installs, removed):
                    remove_for_conflict(base, conflict_name(base, match.group(2)), installs, removed)
        rescode, messages = base.buildTransaction()
    if rescode not in (0, 2):
        raise WrapperError("Failed to solve dependencies:\n" + "\n".join(str(m) for m in messages))
    return rescode


def clear_transaction(base):
    base._tsInfo = None


def solve(base, options, installs, removals):
    for attempt in range(1, options.tries + 1):
        clear_transaction(base)
        try:
            add_requests(base, installs, removals)
            break
        except yum.Errors.YumBaseError as e:
            if attempt == options.tries:
                logger.error("Number of retries is exceeded.")
                raise
            logger.warning("Error while downloading packages metainfo: %s. Trying again.", e)
    resolve(base, installs)
    lines = []
    for state, mark in (("i", "+"), ("u", "+"), ("e", "-")):
        for member in base.tsInfo.getMembers():
            if member.ts_state == state:
                name, arch, epoch, version, release = member.pkgtup
                lines.append("%s %s:%s=%s:%s-%s\n" % (mark, name, arch, epoch or 0, version, release))
    if options.output:
        out = open(options.output, "w")
        try:
            out.writelines(lines)
        finally:
            out.close()
    else:
        sys.stdout.writelines(lines)
        sys.stdout.flush()


def perform(base, options, installs, removals):
    for attempt in range(1, options.tries + 1):
        clear_transaction(base)
        if not add_requests(base, installs, removals):
            logger.info("Nothing to do.")
            return
        if base.buildTransaction()[0] == 0:
            logger.info("Nothing to do.")
            return
        stages = StageCallback()
        try:
            result = base.processTransaction(callback=stages, rpmDisplay=QuietDisplay())
        except yum.Errors.YumBaseError as e:
            if stages.stage not in (None, PT_DOWNLOAD, PT_DOWNLOAD_PKGS):
                logger.error("Fatal error during packages installation: %s", e)
                raise
            if attempt == options.tries:
                logger.error("Number of retries is exceeded.")
                raise
            logger.warning("Error while preparing to install packages: %s. Trying again.", e)
            continue
        if getattr(result, "return_code", 0) != 0:
            raise WrapperError("Scriptlet or other non-fatal errors occurred during transaction.")
        return


def main(argv):
    options = parse_command_line(argv)
    setup_logging(options)
    base = None
    try:
        installs = [Request(text) for text in options.install]
        removals = [Request(text) for text in options.remove]
        check_requests(installs, removals)
        base = initialise(options)
        take_lock(base, options)
        try:
            if options.mode == "solve":
                solve(base, options, installs, removals)
            elif options.mode == "perform":
                perform(base, options, installs, removals)
        finally:
            base.doUnlock()
        return 0
    except NoEnabledRepos:
        sys.stderr.write(NO_REPOS_TEXT + "\n")
        return 2
    except Exception as e:
        sys.stderr.write("%s: %s\n" % (type(e).__name__, e))
        trace = traceback.format_exc()
        if options.verbose:
            sys.stderr.write(trace)
        elif options.logfile:
            debug_logger.debug("yum_install failed\n%s", trace)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
