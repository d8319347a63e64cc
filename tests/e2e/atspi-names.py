# Prints the role, name and description of every field, button, table and
# combo box of a running application, as AT-SPI reports them.
#   atspi-names.py APP_NAME
import sys, time, pyatspi
def find_app(name, tries=60):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and name.lower() in app.name.lower():
                return app
        time.sleep(0.5)
    return None
app = find_app(sys.argv[1])
if app is None:
    print("NOAPP"); sys.exit(2)
out = []
def walk(node, depth=0):
    if depth > 40: return
    try:
        role = node.getRoleName()
        if role in ("text", "entry", "push button", "paragraph", "table", "combo box"):
            out.append("%s\t%s\t%s" % (role, node.name, node.description))
        for child in node:
            if child is not None:
                walk(child, depth + 1)
    except Exception as e:
        pass
walk(app)
print("\n".join(out))
