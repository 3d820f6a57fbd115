object A: T
  Caption = 'a'#
end
